// The typed way into the key-value store. Each getter's second argument is what a missing key reads as.
#pragma once

#include "engine/platform/key_value_store.h"

namespace game {

struct M_ValueStore {
    M_ValueStore() = delete;

    static void SetString(std::string_view valueName, std::string s) {
        engine::store().setString(valueName, std::move(s));
    }
    static std::string GetString(std::string_view valueName, std::string s) {
        return engine::store().getString(valueName, std::move(s));
    }

    static void SetFloat(std::string_view valueName, float i) { engine::store().setFloat(valueName, i); }
    static float GetFloat(std::string_view valueName, float i) {
        return engine::store().getFloat(valueName, i);
    }

    static void SetInt(std::string_view valueName, int i) { engine::store().setInt(valueName, i); }
    static int GetInt(std::string_view valueName, int i) { return engine::store().getInt(valueName, i); }

    static void SetBool(std::string_view valueName, bool b) { SetInt(valueName, b ? 1 : 0); }
    static bool GetBool(std::string_view valueName, bool bol) { return GetInt(valueName, bol ? 1 : 0) != 0; }

    /// Whether the key holds something that the int and bool getters cannot read.
    static bool holdsOtherThanInt(std::string_view valueName) {
        return engine::store().has(valueName) && !engine::store().tryGetInt(valueName);
    }
};

}  // namespace game
