local audio = import 'kit/audio.libsonnet';

{
  objects: [
    audio.source('horn', 'horn'),
    audio.source('pop', 'pop') { AudioSource+: { ringsOut: true } },
    audio.music('menu'),
  ],
}
