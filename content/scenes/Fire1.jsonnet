(import 'kit/gifts.libsonnet').scene('Fire1')
