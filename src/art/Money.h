#pragma once

#include <span>

#include "art/MeshBuilder.h"

// Notes, coins and bank cards. A piece is named by its slot in the till, from the largest note to the smallest coin.
// All cash meshes have one part, which takes a currency's material.
namespace art {

constexpr int kNoteSlots = 5;
// The two smallest notes are coins in some currencies.
constexpr int kFirstCoinSlot = 3;

Color MoneyColor(int slot);
// `faceValues` has one entry for each slot.
MaterialPtr CurrencyMaterial(std::span<const float> faceValues);

// These lie on their origin, a note with its length along z.
const Model& Note(int slot);
const Model& NoteStack(int slot);
const Model& Coin(int slot);
const Model& CoinHeap(int slot);

// These stand upright round their origin and show both faces.
const Model& FanOfNotes();
const Model& BankCard();

}  // namespace art
