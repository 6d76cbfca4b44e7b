(import 'kit/gifts.libsonnet').scene('Builder1')
