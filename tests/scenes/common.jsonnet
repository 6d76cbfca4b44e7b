local audio = import 'kit/audio.libsonnet';

local tyres(name) = { name: name, children: [{ name: 'tyre' }] };
local helper(type, fields) = { name: type, [type]: { enabled: false } + fields };

{
  objects: [
    { name: 'Main Camera', Camera: {}, AutoResolution: { enabled: false } },
    audio.sounds,
    audio.SoundManager,
    {
      name: 'truck',
      scale: 2,
      CarController: {
        speed: 0.01,
        MinValue: -0.05,
        MaxValue: 0.05,
        TyresParent: 'front',
        TyresParent2: 'back',
        Chain: 'track',
        HallParticles: 'dust',
        smoke: 'smoke',
      },
      children: [
        tyres('front'),
        tyres('back'),
        { name: 'track', chain: { enabled: false }, SpriteRenderer: {}, children: [{ name: 'other', SpriteRenderer: {} }] },
        { name: 'dust', ParticleSystem: { loop: true, playOnShow: false } },
        { name: 'smoke', hidden: true },
      ],
    },
    helper('MoveHelperGen', { FinalScale: [0, 0, 2], easeType: 'outBounce' }),
    helper('MoveHelperGenZ', { FinalScale: [0, 0, 2], time: 2 }),
    helper('RotateHelper', { FinalScale: [0, 0, 40], easeType: 'inQuad' }),
    helper('ScaleHelper2', { FinalScale: 3, delay: 0.25, time: 0.5, loopType: 'pingPong' }),
    helper('Breathing', {}),
    helper('Rotate2', { speed: -1 }),
    { name: 'hint', scale: [-2, 1], HeartBeatAnimationEffect: {} },
    {
      name: 'eyes',
      EyeClose: { closeEye: 'lids' },
      children: [{ name: 'pupil', at: [1, 1], EyeMovement: {} }, { name: 'lids', hidden: true }],
    },
    {
      name: 'switch',
      at: [-3, 0],
      BoxCollider: { touchable: true },
      OnOff: { Hand: ['lamp'] },
      children: [{ name: 'lamp', hidden: true, BoxCollider: { enabled: false } }],
    },
  ],
}
