// The story's garage: a wash, a diagnosis with its repairs before the wash, or air for a tyre.
local garage = import 'kit/garage.libsonnet';
local parts = import 'kit/garage/parts.libsonnet';
local wash = import 'kit/garage/wash.libsonnet';
local kit = import 'kit/kit.libsonnet';

// Where the free garage brings out its stickers, the story goes on to the towel.
local room = garage.room {
  children+: [kit.mark('polished') + kit.hidden],
  WashingManager+: { decoGrids: ['polished' for car in garage.cars], ResetButton: 'polished', NextButton: 'Canvas/bay' },
} + parts.cues([parts.whenShown('polished', [{ show: 'ToolGrid' }] + wash.offerTowel)]);

garage.scene(room, garage.hints)
