#pragma once

#include "engine/prefs/PreferenceStore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The preference file, version 1. Text lines, with every key and string value
// length-prefixed so they may hold any bytes, and floats stored as their bit
// pattern so they read back exactly:
//
//   ms-prefs 1
//   <entry count>
//   i <key length>:<key> <decimal int>
//   f <key length>:<key> <8 hex digits: IEEE-754 bits>
//   s <key length>:<key> <value length>:<value>
//   crc32 <8 hex digits over every byte before this line>
//
// Entries are in key order, one per line.
inline constexpr int kPrefsFormatVersion = 1;

std::uint32_t Crc32(std::string_view bytes);

std::string EncodePrefs(const PrefEntries& entries);
// Fills entries from a whole file, or gives false with the reason in error.
bool DecodePrefs(std::string_view file, PrefEntries& entries, std::string& error);

} // namespace engine
