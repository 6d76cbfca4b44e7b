{
  objects: [
    { name: 'thing', at: [1, 1], scale: [2, 3], hidden: true },
    { name: 'start', at: [-2, 0], angle: 10 },
    { name: 'end', at: [5, 1], angle: 50 },
    { name: 'script', AudioSource: { volume: 0 } },
    { name: 'Canvas', Canvas: {}, children: [{ name: 'a', Image: {} }, { name: 'b', Image: {} }] },
  ],
}
