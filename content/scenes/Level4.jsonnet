(import 'kit/race/level.libsonnet')(4)
