#pragma once

#include <QString>

#include <array>

namespace nuvra {

/// A runway end. The first has the course that the settings give, the second its reciprocal.
enum class End { First = 1, Second = 2 };

/// Where visibility and cloud base are measured. The numbers are those of the database and of the control names.
enum class Place { Middle = 0, FirstEnd = 1, SecondEnd = 2 };

/// Each place has up to two instruments of a kind.
enum class Kit { Main = 1, Reserve = 2 };

inline constexpr std::array Ends{End::First, End::Second};
inline constexpr std::array Places{Place::Middle, Place::FirstEnd, Place::SecondEnd};
inline constexpr std::array Kits{Kit::Main, Kit::Reserve};

constexpr Place placeOf(End end) {
    return end == End::First ? Place::FirstEnd : Place::SecondEnd;
}

template <typename Key>
constexpr int numberOf(Key key) requires std::is_enum_v<Key> {
    return static_cast<int>(key);
}

/// One T for each of `Keys`, reached only by a key of the right kind.
template <typename T, const auto& Keys>
struct KeyedArray {
    using Key = typename std::remove_cvref_t<decltype(Keys)>::value_type;

    static constexpr KeyedArray filledWith(const T& value) {
        KeyedArray result;
        result.items.fill(value);
        return result;
    }

    constexpr T& operator[](Key key) { return items[numberOf(key) - numberOf(Keys.front())]; }
    constexpr const T& operator[](Key key) const { return items[numberOf(key) - numberOf(Keys.front())]; }

    std::array<T, Keys.size()> items{};
};

template <typename T>
using ByEnd = KeyedArray<T, Ends>;
template <typename T>
using ByPlace = KeyedArray<T, Places>;
template <typename T>
using ByKit = KeyedArray<T, Kits>;

/// The course of a runway end in degrees: `firstCourse` as it stands, or its reciprocal in 0..359.
int courseOf(End end, int firstCourse);

/// The two digits painted on the runway: 245 degrees is "25", north is "36".
QString designator(int course);

} // namespace nuvra
