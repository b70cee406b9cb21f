#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A keyed store shared by a unit and its planner actions: the unit's orders and charges, boxed
// (booleans and points here).
class BlackBoard {
public:
    // Inserts or replaces.
    void AddData(std::string_view key, std::any value) { _data[std::string(key)] = std::move(value); }
    // The value, or an empty one when the key is absent.
    std::any GetData(std::string_view key) const {
        const auto it = _data.find(std::string(key));
        return it == _data.end() ? std::any() : it->second;
    }
    void AddDatas(std::string_view key, std::vector<std::any> values) {
        _datas[std::string(key)] = std::move(values);
    }
    std::vector<std::any> GetDatas(std::string_view key) const {
        const auto it = _datas.find(std::string(key));
        return it == _datas.end() ? std::vector<std::any>() : it->second;
    }

    // The boxed boolean of `key`; `fallback` when absent or not a boolean.
    bool GetBool(std::string_view key, bool fallback = false) const {
        const std::any value = GetData(key);
        const bool* flag = std::any_cast<bool>(&value);
        return flag != nullptr ? *flag : fallback;
    }

private:
    std::map<std::string, std::any, std::less<>> _data;
    std::map<std::string, std::vector<std::any>, std::less<>> _datas;
};
