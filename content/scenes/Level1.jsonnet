(import 'kit/race/level.libsonnet')(1)
