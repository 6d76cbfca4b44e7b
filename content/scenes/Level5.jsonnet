(import 'kit/race/level.libsonnet')(5)
