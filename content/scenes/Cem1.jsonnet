(import 'kit/gifts.libsonnet').scene('Cem1')
