#pragma once

#include <string>

/// Small values by key, shared by all save slots. Changes reach the disk at the end of the frame. A value of another
/// type than the one asked for gives the fallback.
namespace Preferences {

bool Has(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void Remove(const std::string& key);
void RemoveAll();

/// Reads the data folder's file. An unreadable one means defaults, and is logged as an error.
void Load();
/// Takes the values from the file's text; anything unreadable means defaults, and false.
bool Parse(const std::string& text);
/// Writes now, atomically, if anything has changed since the last write that succeeded.
void Save();

}  // namespace Preferences
