(import 'kit/race/level.libsonnet')(2)
