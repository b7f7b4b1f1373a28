/*
 * Builds the game's set of sounds and music tracks: TSounds loads every one of them in its
 * constructor from the "incbin::" resources, each through the same helper.
 */
#include "model/sounds.h"

namespace {
// Each load passes 0 as the second argument, so all the sounds are loaded the same way.
plat::SoundPtr load(const char* url) { return plat::LoadSound(url, 0); }
}  // namespace

TSounds::TSounds()
    : warSoundEffect(load("incbin::vlxAttackSE.ogg")),
      conquestMusic(load("incbin::vlxConquest.ogg")),
      developmentMusic(load("incbin::vlxDevelopment.ogg")),
      shipmentMusic(load("incbin::vlxShipment.ogg")),
      tradingMusic(load("incbin::vlxTrading.ogg")),
      productionMusic(load("incbin::vlxProduction.ogg")),
      deathMusic(load("incbin::deathMusic.ogg")),
      mainMenuMusic(load("incbin::vlxMainMenu.ogg")),
      fanFareMusic(load("incbin::vlxFanFare.ogg")),
      cityMusic(load("incbin::city.ogg")),
      noBeep(load("incbin::noBeep.wav")),
      productionBeep(load("incbin::productionBeep.ogg")),
      conquestWin(load("incbin::conquestWin.ogg")),
      conquestLose(load("incbin::conquestLose.ogg")),
      pageTurn(load("incbin::pageTurn.wav")) {}
