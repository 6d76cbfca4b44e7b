(import 'kit/gifts.libsonnet').scene('GirlsCar')
