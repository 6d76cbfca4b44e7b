(import 'kit/race/level.libsonnet')(0)
