(import 'kit/race/level.libsonnet')(3)
