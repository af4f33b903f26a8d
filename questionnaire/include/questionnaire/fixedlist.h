// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>

namespace questionnaire {

// A compile-time list of varying length, so that tables of lists can be written as braces.
template <typename T, std::size_t Capacity> class FixedList {
public:
    constexpr FixedList() = default;
    constexpr FixedList(std::initializer_list<T> items)
    {
        if (items.size() > Capacity)
            throw std::length_error("FixedList: too many items");
        for (const T &item : items)
            items_[size_++] = item;
    }

    [[nodiscard]] constexpr std::size_t size() const { return size_; }
    [[nodiscard]] constexpr bool empty() const { return size_ == 0; }
    [[nodiscard]] constexpr const T *begin() const { return items_.data(); }
    [[nodiscard]] constexpr const T *end() const { return items_.data() + size_; }
    [[nodiscard]] constexpr const T &operator[](std::size_t i) const { return items_[i]; }
    [[nodiscard]] constexpr const T &front() const { return items_[0]; }
    [[nodiscard]] constexpr const T &back() const { return items_[size_ - 1]; }

private:
    std::array<T, Capacity> items_{};
    std::size_t size_ = 0;
};

} // namespace questionnaire
