(import 'kit/gifts.libsonnet').scene('Dump1')
