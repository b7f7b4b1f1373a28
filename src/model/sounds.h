/*
 * Groups the game's sounds as public plat::SoundPtr fields that callers read directly. Create
 * returns a new instance inside a shared_ptr, built by the default constructor.
 */
#pragma once
// The loaded music and sound effects. Every one plays once and never loops.

#include <memory>

#include "platform/platform.h"

class TSounds {
public:
    TSounds();

    plat::SoundPtr warSoundEffect;
    plat::SoundPtr conquestMusic;
    plat::SoundPtr developmentMusic;
    plat::SoundPtr shipmentMusic;
    plat::SoundPtr tradingMusic;
    plat::SoundPtr productionMusic;
    plat::SoundPtr deathMusic;
    plat::SoundPtr mainMenuMusic;
    plat::SoundPtr fanFareMusic;
    plat::SoundPtr cityMusic;
    plat::SoundPtr noBeep;
    plat::SoundPtr productionBeep;
    plat::SoundPtr conquestWin;
    plat::SoundPtr conquestLose;
    plat::SoundPtr pageTurn;

    static std::shared_ptr<TSounds> Create() { return std::make_shared<TSounds>(); }
};
