(import 'kit/gifts.libsonnet').scene('Oil1')
