// Sound for scenes. A clip is named by its path under content/audio/.
local source(name, clip, loop=false, volume=1, playOnShow=false) = {
  name: name,
  AudioSource: { clip: clip, loop: loop, volume: volume, playOnShow: playOnShow },
};

local once(clip) = { clip: clip };
// Only for a source that the level stops again.
local looping(clip) = { clip: clip, loop: true };

// An object that carries the bank `type`, with a child for each of its sources. A scene swaps one like this:
//   audio.sounds { sources+: { pouringsound: audio.looping('pour') } }
local bank(type, sources) = {
  local this = self,
  name: type,
  sources:: sources,
  [type]: { [field]: field for field in std.objectFields(this.sources) },
  children: [source(field, this.sources[field].clip) { AudioSource+: this.sources[field] } for field in std.objectFields(this.sources)],
};

local praises = ['well_done', 'great_job', 'you_did_it', 'wonderful', 'hooray'];

{
  source: source,
  once: once,
  looping: looping,

  // Mixin: the object sounds whenever it is shown.
  onShow(clip, loop=false): { AudioSource: { clip: clip, loop: loop, playOnShow: true } },

  // The action that plays the source at `path`.
  play(path): { call: 'AudioSource.play', on: path },

  // One of 'menu', 'work', 'farm', 'garage' and 'race'.
  music(tune, name='Music'): source(name, 'music/' + tune, loop=true, playOnShow=true),

  // The bank of the construction, activity and tractor scenes.
  sounds: bank('sounds', {
    RaceSound: looping('engine'),
    CompletionSound: once('complete'),
    LiquadeSund: looping('liquid'),
    RubSound: once('rub'),
    PickSound: once('pick'),
    DrillSound: once('drill'),
    HouseHitSound: once('crumble'),
    HitSound: once('hit'),
    DiggingSound: once('dig'),
    MachineSound: looping('mixer'),
    hitHurdle: once('bump'),
    // The tractor field never stops it; scenes with held bags swap in looping('pour').
    pouringsound: once('gravel'),
    RollerSound: looping('crusher'),
  }) {
    sounds+: { SpeakingSounds: 'praises/*' },
    children+: [{ name: 'praises', children: [source(line, 'praise/' + line) for line in praises] }],
  },

  // The bank of the garage, the petrol station and the truck assembly.
  SoundManager: bank('SoundManager', {
    PickSound: once('pick'),
    // The shine steps never stop it. The station and the assembly play it as the truck leaves: 'horn' suits them.
    spraySound: once('spray'),
    // The station's pump plays it too: looping('fuel_pump') suits it.
    SoapSound: looping('soap'),
    RollerSound: looping('brushes'),
    carSound: looping('engine'),
    CleaningSound: once('scrub'),
    BlowerSound: once('blower'),
    DropSound: once('drop'),
    ToolDoneSound: once('tool_done'),
    XraySound: once('scan'),
    CompletionSound: once('complete'),
    LiquadSound: once('glug'),
    wrenchSound: once('ratchet'),
    AirSound: looping('air_pump'),
    HitSound: once('bump'),
  }),
}
