#pragma once
// The game's free helper functions: vectors and colours, null and emptiness
// tests, parsing, splitting, range mapping, rounding, random picks, joining
// and log text. All of them are static members of `It`.
//
// Conventions:
// - A sequence is any forward range except text; an absent sequence is a null
//   pointer to one (`const std::vector<T>*` and the like).
// - Absent text is std::nullopt (or an empty std::optional<std::string>) or a
//   null `const char*`. Only the functions that say so accept absent text; the
//   others take std::string_view and need real text.
// - Argument and format errors are std::invalid_argument, range and overflow
//   errors std::out_of_range.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <ranges>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"

namespace ItNamespace {

/// Names of an enumeration's values, used by ParseEnum, TryParseEnum,
/// GetEnumValues and the text form of the values. Specialise it next to the enum:
///
///     template <> struct ItNamespace::EnumNames<Fruit> {
///         static constexpr std::pair<Fruit, const char*> values[] = {
///             {Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}};
///     };
template <class E>
struct EnumNames {};

namespace detail {

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<engine::Ref<T>> = true;

template <class T>
inline constexpr bool kIsSmartPointer = false;
template <class T, class D>
inline constexpr bool kIsSmartPointer<std::unique_ptr<T, D>> = true;
template <class T>
inline constexpr bool kIsSmartPointer<std::shared_ptr<T>> = true;

template <class T>
inline constexpr bool kIsFunction = false;
template <class F>
inline constexpr bool kIsFunction<std::function<F>> = true;

template <class T>
inline constexpr bool kIsPair = false;
template <class A, class B>
inline constexpr bool kIsPair<std::pair<A, B>> = true;

template <class T>
inline constexpr bool kIsTuple = false;
template <class... A>
inline constexpr bool kIsTuple<std::tuple<A...>> = true;

/// std::string, std::string_view and character arrays.
template <class T>
concept StringLike = std::same_as<std::remove_cv_t<T>, std::string> ||
                     std::same_as<std::remove_cv_t<T>, std::string_view> ||
                     (std::is_array_v<T> && std::same_as<std::remove_cv_t<std::remove_extent_t<T>>, char>);

/// Anything that can hold "no reference".
template <class T>
concept Nullable = std::is_pointer_v<T> || std::is_null_pointer_v<T> || kIsOptional<T> || kIsRef<T> ||
                   kIsSmartPointer<T> || kIsFunction<T>;

/// A forward range that is not text.
template <class R>
concept Sequence = std::ranges::forward_range<R> && !StringLike<std::remove_cvref_t<R>>;

/// The subsets of a list, built one at a time as they are read (see It::Combinations).
template <class T>
class Subsets {
public:
    explicit Subsets(std::shared_ptr<const std::vector<T>> items) : items_(std::move(items)) {}

    /// Walks the subsets in bit order.
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::vector<T>;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(const std::vector<T>* items, std::uint32_t mask) : items_(items), mask_(mask) {}
        std::vector<T> operator*() const {
            std::vector<T> subset;
            for (std::size_t i = 0; i < items_->size(); ++i)
                if ((mask_ >> i) & 1u) subset.push_back((*items_)[i]);
            return subset;
        }
        iterator& operator++() {
            ++mask_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++mask_;
            return before;
        }
        bool operator==(const iterator& other) const { return mask_ == other.mask_; }

    private:
        const std::vector<T>* items_ = nullptr;
        std::uint32_t mask_ = 0;
    };

    iterator begin() const { return iterator(items_.get(), 0); }
    iterator end() const { return iterator(items_.get(), static_cast<std::uint32_t>(size())); }
    /// 2^n for n items.
    std::size_t size() const { return std::size_t{1} << items_->size(); }
    bool empty() const { return false; }

private:
    std::shared_ptr<const std::vector<T>> items_;
};

/// An enumeration with an EnumNames specialisation.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { std::begin(EnumNames<E>::values)->first } -> std::convertible_to<E>;
    { std::begin(EnumNames<E>::values)->second } -> std::convertible_to<std::string_view>;
};

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept Streamable = requires(std::ostream& out, const T& value) { out << value; };

}  // namespace detail

/// Static helper library; its random helpers share one generator, `rand()`.
class It {
public:
    // ---- Vectors and colours -------------------------------------------------

    /// (x, y) of a 3D vector.
    static engine::Vector2 ToVector2(engine::Vector3 v) { return {v.x, v.y}; }
    /// (x, y, 0).
    static engine::Vector3 ToVector3(engine::Vector2 v) { return {v.x, v.y, 0.f}; }
    /// The vector with x replaced.
    static engine::Vector3 WithX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    /// The vector with y replaced.
    static engine::Vector3 WithY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    /// The vector with z replaced.
    static engine::Vector3 WithZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
    /// The vector with x replaced.
    static engine::Vector2 WithX(engine::Vector2 v, float x) { return {x, v.y}; }
    /// The vector with y replaced.
    static engine::Vector2 WithY(engine::Vector2 v, float y) { return {v.x, y}; }
    /// The colour with alpha 0.
    static engine::Color AsTransparent(engine::Color c) { return {c.r, c.g, c.b, 0.f}; }
    /// The colour with alpha set to `alpha` clamped to [0, 1].
    static engine::Color WithTransparency(engine::Color c, float alpha);
    /// "#rrggbb", lower-case; each channel × 255 rounded half to even and clamped to 0..255.
    static std::string ToHexString(engine::Color c);
    /// "#rrggbbaa", as ToHexString with the alpha byte appended.
    static std::string ToHexStringWithAlpha(engine::Color c);

    // ---- Tests ---------------------------------------------------------------

    /// True for a null pointer, an empty optional, smart pointer or function, and
    /// an engine::Ref that was never set (a destroyed target still counts as set).
    /// Always false for plain values.
    template <class T>
    static constexpr bool IsNull([[maybe_unused]] const T& value) {
        if constexpr (std::is_null_pointer_v<T>) return true;
        else if constexpr (detail::kIsRef<T>) return value.unset();
        else if constexpr (detail::kIsOptional<T>) return !value.has_value();
        else if constexpr (detail::Nullable<T>) return value == nullptr;
        else return false;
    }
    /// Same as IsNull.
    template <class T>
    static constexpr bool IsNone(const T& value) { return IsNull(value); }
    /// Negation of IsNull.
    template <class T>
    static constexpr bool IsNotNull(const T& value) { return !IsNull(value); }
    /// Negation of IsNull.
    template <class T>
    static constexpr bool IsSome(const T& value) { return !IsNull(value); }

    /// True when the value equals T{} (for reference-like types: IsNull).
    template <class T>
    static constexpr bool IsDefault(const T& value) {
        if constexpr (detail::Nullable<T>) return IsNull(value);
        else return value == T{};
    }
    /// Negation of IsDefault.
    template <class T>
    static constexpr bool IsNotDefault(const T& value) { return !IsDefault(value); }

    /// value > 0.
    static constexpr bool IsPositive(int value) { return value > 0; }
    /// value > 0.
    static constexpr bool IsPositive(float value) { return value > 0.f; }
    /// value < 0.
    static constexpr bool IsNegative(int value) { return value < 0; }
    /// value < 0.
    static constexpr bool IsNegative(float value) { return value < 0.f; }
    /// value == 0.
    static constexpr bool IsZero(int value) { return value == 0; }
    /// value == 0.
    static constexpr bool IsZero(float value) { return value == 0.f; }

    /// Absent or "".
    static bool IsNullOrEmpty(std::optional<std::string_view> text) { return !text || text->empty(); }
    /// Null or "".
    static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
    /// Absent, empty or only white space (space, \t, \n, \v, \f, \r).
    static bool IsNullOrWhiteSpace(std::optional<std::string_view> text);
    /// Null, empty or only white space.
    static bool IsNullOrWhiteSpace(const char* text) { return IsNullOrWhiteSpace(Optional(text)); }
    /// Negation of IsNullOrWhiteSpace.
    static bool IsNotNullOrWhiteSpace(std::optional<std::string_view> text) { return !IsNullOrWhiteSpace(text); }
    /// Negation of IsNullOrWhiteSpace.
    static bool IsNotNullOrWhiteSpace(const char* text) { return !IsNullOrWhiteSpace(text); }

    /// Holds at least one item.
    template <class R>
        requires detail::Sequence<R>
    static bool IsAny(R&& items) { return std::ranges::begin(items) != std::ranges::end(items); }
    /// Present and holding at least one item.
    template <class R>
        requires detail::Sequence<const R&>
    static bool IsAny(const R* items) { return items != nullptr && IsAny(*items); }
    /// Holds no item.
    template <class R>
        requires detail::Sequence<R>
    static bool IsEmpty(R&& items) { return !IsAny(items); }
    /// Holds no item; a null sequence is an argument error.
    template <class R>
        requires detail::Sequence<const R&>
    static bool IsEmpty(const R* items) {
        if (items == nullptr) throw std::invalid_argument("Source can't be null");
        return !IsAny(*items);
    }
    /// Holds no item.
    template <class R>
        requires detail::Sequence<R>
    static bool IsNullOrEmpty(R&& items) { return !IsAny(items); }
    /// Null or holding no item.
    template <class R>
        requires detail::Sequence<const R&>
    static bool IsNullOrEmpty(const R* items) { return !IsAny(items); }
    /// Item count == index + 1.
    template <class R>
        requires detail::Sequence<R>
    static bool IsLastIndex(R&& items, int index) {
        return Count(items) == static_cast<long long>(index) + 1;
    }
    /// 0 <= index < item count.
    template <class R>
        requires detail::Sequence<R>
    static bool IsInRangeOf(int index, R&& items) { return index >= 0 && index < Count(items); }

    /// min < value < max, each end included when its flag is set; min >= max is an argument error.
    static bool IsInRange(float value, float min, float max, bool minIsInclusive = true, bool maxIsInclusive = true);
    /// The float IsInRange of the value.
    static bool IsInRange(int value, float min, float max, bool minIsInclusive = true, bool maxIsInclusive = true) {
        return IsInRange(static_cast<float>(value), min, max, minIsInclusive, maxIsInclusive);
    }

    // ---- Parsing and text ----------------------------------------------------

    /// "true" or "false" in any letter case, white space around allowed; else std::invalid_argument.
    static bool ParseBool(std::string_view text);
    /// As ParseBool; false (and result false) when the text is not a boolean.
    static bool TryParseBool(std::string_view text, bool& result);
    /// Decimal 32-bit integer with optional sign and white space around; std::invalid_argument for
    /// bad text, std::out_of_range when it does not fit.
    static int ParseInt(std::string_view text);
    /// As ParseInt; false (and result 0) on failure.
    static bool TryParseInt(std::string_view text, int& result);
    /// Every ',' becomes '.', then a locale-independent float parse: optional sign, digits with an
    /// optional decimal point, optional exponent, "inf" / "nan", white space around. So "1,5" is 1.5;
    /// a text with grouping commas does not parse. std::invalid_argument for bad text,
    /// std::out_of_range when the value is beyond float's range.
    static float ParseFloat(std::string_view text);
    /// As ParseFloat; false (and result 0) on failure.
    static bool TryParseFloat(std::string_view text, float& result);

    /// The value named (case-insensitively) or numbered by the text; std::invalid_argument otherwise.
    template <detail::NamedEnum E>
    static E ParseEnum(std::string_view text) {
        E result{};
        if (!TryParseEnum(text, result))
            throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
        return result;
    }
    /// As ParseEnum; false (and result E{}) on failure. A number gives that value even when unnamed.
    template <detail::NamedEnum E>
    static bool TryParseEnum(std::string_view text, E& result) {
        using U = std::underlying_type_t<E>;
        result = E{};
        std::string_view trimmed = Trim(text);
        if (trimmed.empty()) return false;
        char first = trimmed.front();
        if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
            long long number = 0;
            if (ParseInteger(trimmed, number) != 0 || !std::in_range<U>(number)) return false;
            result = static_cast<E>(static_cast<U>(number));
            return true;
        }
        for (const auto& [value, name] : EnumNames<E>::values) {
            if (EqualsIgnoreCase(trimmed, name)) {
                result = value;
                return true;
            }
        }
        return false;
    }

    /// The text with every occurrence of the piece removed, in one left-to-right pass;
    /// an empty piece changes nothing.
    static std::string Remove(std::string_view text, std::string_view piece);
    /// The pieces removed one after another, in list order.
    static std::string Remove(std::string_view text, const std::vector<std::string>& pieces);
    /// The text cut at every separator, empty pieces kept. Where several separators match,
    /// the first in the list wins; empty separators are ignored. Absent text gives an empty list.
    static std::vector<std::string> Split(std::optional<std::string_view> text,
                                          const std::vector<std::string>& separators);
    /// Split of a possibly null text.
    static std::vector<std::string> Split(const char* text, const std::vector<std::string>& separators) {
        return Split(Optional(text), separators);
    }
    /// Split at the platform's line end and at "\n".
    static std::vector<std::string> SplitByNewLine(std::optional<std::string_view> text);
    /// SplitByNewLine of a possibly null text.
    static std::vector<std::string> SplitByNewLine(const char* text) { return SplitByNewLine(Optional(text)); }
    /// The text cut at every ",", empty pieces kept.
    static std::vector<std::string> SplitByComma(std::string_view text);
    /// As above; a null text is an argument error.
    static std::vector<std::string> SplitByComma(const char* text) { return SplitByComma(Required(text)); }
    /// The text cut at every " ", empty pieces kept.
    static std::vector<std::string> SplitBySpace(std::string_view text);
    /// As above; a null text is an argument error.
    static std::vector<std::string> SplitBySpace(const char* text) { return SplitBySpace(Required(text)); }

    /// The items' text forms joined by the separator (absent items give "").
    template <class R>
        requires detail::Sequence<R>
    static std::string Join(R&& items, std::string_view separator) {
        return JoinForms(items, separator, "");
    }
    /// prefix + Join(items, separator) + suffix.
    template <class R>
        requires detail::Sequence<R>
    static std::string Join(R&& items, std::string_view separator, std::string_view prefix,
                            std::string_view suffix = "") {
        std::string out(prefix);
        out += JoinForms(items, separator, "");
        out += suffix;
        return out;
    }

    /// "(null)" for an absent value, else its text form: text as is, bool "True"/"False", numbers
    /// in shortest form, enums by name (EnumNames) or number, pointers and optionals by their
    /// target, pairs "[a, b]", tuples "(a, b)", `ToString()` or operator<< where the type has one.
    /// A dictionary (a sequence of pairs) gives every pair as "{key : value}" joined by ", ";
    /// another sequence gives "[a, b]".
    template <class T>
    static std::string ToLog(const T& value) { return TextForm(value, kNullText); }
    /// "[" + every item's ToLog joined by ", " + "]".
    template <class R>
        requires detail::Sequence<R>
    static std::string ToLogEnumerable(R&& items) {
        return "[" + JoinForms(items, ", ", kNullText) + "]";
    }
    /// "(null)" for a null sequence, else as above.
    template <class R>
        requires detail::Sequence<const R&>
    static std::string ToLogEnumerable(const R* items) {
        return items == nullptr ? std::string(kNullText) : ToLogEnumerable(*items);
    }

    // ---- Numbers -------------------------------------------------------------

    /// The value mapped linearly from [min, max] to [newMin, newMax] and clamped to it.
    /// min >= max or newMin >= newMax is an argument error.
    static float Map(float value, float min, float max, float newMin, float newMax);
    /// The float Map of the value, truncated toward zero (0..1 therefore gives 0 below max, 1 at max).
    static int Map(int value, float min, float max, float newMin, float newMax);
    /// The nearest multiple of 0.5, ties to the even multiple.
    static float RoundToHalf(float value);
    /// The nearest multiple of 0.25, ties to the even multiple.
    static float RoundToQuarter(float value);

    // ---- Sequences and random picks ------------------------------------------

    /// The generator behind every random helper: the engine's global one, so `--seed` fixes it.
    static engine::Random& rand() { return engine::Random::global(); }

    /// Item count - 1 (-1 when empty).
    template <class R>
        requires detail::Sequence<R>
    static int LastIndex(R&& items) { return Count(items) - 1; }

    /// One item, uniformly; an empty sequence is std::out_of_range.
    template <class R>
        requires detail::Sequence<R>
    static std::ranges::range_value_t<R> RandomElement(R&& items) {
        int count = Count(items);
        if (count == 0) throw std::out_of_range("Source is empty");
        auto it = std::ranges::begin(items);
        std::ranges::advance(it, rand().range(0, count));
        return *it;
    }

    /// `count` picks. With duplicates: independent RandomElement picks. Without: the items in
    /// the order of keys drawn from engine::Random::global().value() (stable for equal keys),
    /// the first `count` of them (all when count exceeds the item count). Empty source or
    /// count <= 0 is an argument error.
    template <class R>
        requires detail::Sequence<R>
    static std::vector<std::ranges::range_value_t<R>> RandomElements(R&& items, int count,
                                                                     bool allowDuplicates = true) {
        auto source = ToVector(items);
        if (source.empty() || count <= 0)
            throw std::invalid_argument("Source is empty or argument 'count' is not proper");
        std::vector<std::ranges::range_value_t<R>> result;
        if (allowDuplicates) {
            result.reserve(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i)
                result.push_back(source[static_cast<std::size_t>(rand().range(0, static_cast<int>(source.size())))]);
            return result;
        }
        std::vector<std::pair<float, std::size_t>> keyed;
        keyed.reserve(source.size());
        for (std::size_t i = 0; i < source.size(); ++i) keyed.emplace_back(engine::Random::global().value(), i);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::size_t taken = std::min(keyed.size(), static_cast<std::size_t>(count));
        result.reserve(taken);
        for (std::size_t i = 0; i < taken; ++i) result.push_back(source[keyed[i].second]);
        return result;
    }
    /// As above; a null sequence is an argument error "Source can't be null".
    template <class R>
        requires detail::Sequence<const R&>
    static std::vector<std::ranges::range_value_t<const R&>> RandomElements(const R* items, int count,
                                                                           bool allowDuplicates = true) {
        if (items == nullptr) throw std::invalid_argument("Source can't be null");
        return RandomElements(*items, count, allowDuplicates);
    }

    /// A new list with the items in random order (Fisher-Yates from the end); the source is
    /// unchanged. Fewer than two items draw no random number.
    template <class R>
        requires detail::Sequence<R>
    static std::vector<std::ranges::range_value_t<R>> Shuffle(R&& items) {
        auto list = ToVector(items);
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = rand().range(0, n);
            --n;
            std::iter_swap(list.begin() + k, list.begin() + n);
        }
        return list;
    }

    /// One item with probability proportional to weight(item); ties go to the earlier item, all
    /// weights 0 give the first item, an empty sequence gives the default value. Draws one
    /// double; calls weight once per item for the total and again for each item walked.
    template <class R, class F>
        requires detail::Sequence<R> && std::invocable<F&, const std::ranges::range_value_t<R>&>
    static std::ranges::range_value_t<R> RandomElementByWeight(R&& items, F&& weight) {
        using T = std::ranges::range_value_t<R>;
        auto list = ToVector(items);
        float total = 0.f;
        for (const T& item : list) total += static_cast<float>(std::invoke(weight, item));
        float threshold = total * static_cast<float>(rand().nextDouble());
        float running = 0.f;
        for (const T& item : list) {
            running += static_cast<float>(std::invoke(weight, item));
            if (running >= threshold) return item;
        }
        return T{};
    }

    /// Every subset of the items as a lazily built view of vectors: subset k holds the items whose
    /// position i has bit i of k set, k = 0 .. 2^n - 1 (first empty, last everything). The items
    /// are copied at the call; more than 30 items is an argument error.
    template <class R>
        requires detail::Sequence<R>
    static auto Combinations(R&& items) {
        using T = std::ranges::range_value_t<R>;
        auto all = std::make_shared<const std::vector<T>>(ToVector(items));
        if (all->size() > 30) throw std::invalid_argument("Combinations supports at most 30 items");
        return detail::Subsets<T>(std::move(all));
    }

    /// The enumeration's named values, distinct, in ascending numeric order; without the value 0
    /// when withDefault is false.
    template <detail::NamedEnum E>
    static std::vector<E> GetEnumValues(bool withDefault = true) {
        using U = std::underlying_type_t<E>;
        std::vector<E> values;
        for (const auto& entry : EnumNames<E>::values) values.push_back(entry.first);
        auto byNumber = [](E a, E b) { return static_cast<U>(a) < static_cast<U>(b); };
        std::sort(values.begin(), values.end(), byNumber);
        values.erase(std::unique(values.begin(), values.end()), values.end());
        if (!withDefault) std::erase_if(values, [](E v) { return static_cast<U>(v) == 0; });
        return values;
    }

    /// The value itself.
    template <class T>
    static constexpr T Identity(T value) { return value; }

    // ---- Scene objects and frames ------------------------------------------

    /// Switches the object holding `component` on or off and returns the component, for chaining.
    template <class T>
        requires std::derived_from<T, engine::Component>
    static T* SetActive(T* component, bool isActive = true) {
        if (component) component->gameObject().setActive(isActive);
        return component;
    }
    /// A routine that finishes after `count` frame boundaries (at once when `count` <= 0); await it
    /// from a routine.
    static engine::Routine WaitFrames(int count);

    // ---- Editor-only helpers: nothing to do in the game ----------------------

    /// Returns the object.
    template <class T>
    static T SelectAndPing(T object, bool /*pause*/ = false) { return object; }
    /// Returns the asset.
    template <class T>
    static T CreateDirtyAsset(T asset, std::string_view /*path*/ = "") { return asset; }
    /// Returns the asset.
    template <class T>
    static T SaveAsset(T asset) { return asset; }

private:
    static constexpr std::string_view kNullText = "(null)";

    static std::optional<std::string_view> Optional(const char* text) {
        return text ? std::optional<std::string_view>(text) : std::nullopt;
    }
    static std::string_view Required(const char* text);
    static std::string_view Trim(std::string_view text);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    // Sign, then decimal digits only: 0 ok, 1 bad format, 2 beyond long long.
    static int ParseInteger(std::string_view trimmed, long long& result);
    static std::string FloatText(double value, bool singlePrecision);

    template <class R>
    static int Count(R&& items) {
        return static_cast<int>(std::ranges::distance(std::ranges::begin(items), std::ranges::end(items)));
    }

    template <class R>
    static std::vector<std::ranges::range_value_t<R>> ToVector(R&& items) {
        std::vector<std::ranges::range_value_t<R>> out;
        for (auto&& item : items) out.push_back(item);
        return out;
    }

    template <class R>
    static std::string JoinForms(R&& items, std::string_view separator, std::string_view nullText) {
        std::string out;
        bool first = true;
        for (auto&& item : items) {
            if (!first) out += separator;
            first = false;
            const std::ranges::range_value_t<R>& value = item;
            out += TextForm(value, nullText);
        }
        return out;
    }

    // Whether TextForm can print a T (else only its address can be shown).
    template <class T>
    static constexpr bool HasTextForm() {
        using V = std::remove_cv_t<T>;
        if constexpr (std::is_void_v<V> || std::is_function_v<V>) {
            return false;
        } else if constexpr (std::is_null_pointer_v<V> || std::is_arithmetic_v<V> || std::is_enum_v<V> ||
                      detail::StringLike<V>) {
            return true;
        } else if constexpr (detail::kIsOptional<V>) {
            return HasTextForm<typename V::value_type>();
        } else if constexpr (detail::kIsRef<V>) {
            return HasTextForm<std::remove_pointer_t<decltype(std::declval<const V&>().get())>>();
        } else if constexpr (std::is_pointer_v<V>) {
            return HasTextForm<std::remove_pointer_t<V>>();
        } else if constexpr (detail::kIsSmartPointer<V>) {
            return HasTextForm<typename V::element_type>();
        } else if constexpr (detail::kIsPair<V>) {
            return HasTextForm<typename V::first_type>() && HasTextForm<typename V::second_type>();
        } else if constexpr (detail::kIsTuple<V>) {
            return []<class... A>(std::type_identity<std::tuple<A...>>) {
                return (HasTextForm<A>() && ...);
            }(std::type_identity<V>{});
        } else if constexpr (detail::HasToString<V> || detail::Streamable<V>) {
            return true;
        } else if constexpr (detail::Sequence<const V&>) {
            return HasTextForm<std::ranges::range_value_t<const V&>>();
        } else {
            return false;
        }
    }

    // The text of a pointer's target; its address when the target has no text form.
    template <class T>
    static std::string TargetText(T* target, std::string_view nullText) {
        if (target == nullptr) return std::string(nullText);
        if constexpr (std::is_same_v<std::remove_cv_t<T>, char>) {
            return std::string(target);
        } else if constexpr (!std::is_void_v<T> && HasTextForm<T>()) {
            return TextForm(*target, nullText);
        } else {
            std::ostringstream out;
            out << static_cast<const void*>(target);
            return out.str();
        }
    }

    template <class T>
    static std::string TextForm(const T& value, std::string_view nullText) {
        using V = std::remove_cv_t<T>;
        if constexpr (std::is_null_pointer_v<V>) {
            return std::string(nullText);
        } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
            return TargetText(value, nullText);
        } else if constexpr (detail::StringLike<V>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<V, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<V, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_floating_point_v<V>) {
            return FloatText(static_cast<double>(value), std::is_same_v<V, float>);
        } else if constexpr (std::is_integral_v<V>) {
            return std::to_string(+value);
        } else if constexpr (std::is_enum_v<V>) {
            if constexpr (detail::NamedEnum<V>) {
                for (const auto& entry : EnumNames<V>::values)
                    if (entry.first == value) return std::string(std::string_view(entry.second));
            }
            return std::to_string(+static_cast<std::underlying_type_t<V>>(value));
        } else if constexpr (detail::kIsOptional<V>) {
            return value ? TextForm(*value, nullText) : std::string(nullText);
        } else if constexpr (detail::kIsRef<V>) {
            return TargetText(value.get(), nullText);
        } else if constexpr (std::is_pointer_v<V> || detail::kIsSmartPointer<V>) {
            if constexpr (std::is_pointer_v<V>) return TargetText(value, nullText);
            else return TargetText(value.get(), nullText);
        } else if constexpr (detail::kIsPair<V>) {
            return "[" + TextForm(value.first, nullText) + ", " + TextForm(value.second, nullText) + "]";
        } else if constexpr (detail::kIsTuple<V>) {
            std::string out = "(";
            std::apply(
                [&](const auto&... parts) {
                    bool first = true;
                    ((out += (first ? "" : ", ") + TextForm(parts, nullText), first = false), ...);
                },
                value);
            return out + ")";
        } else if constexpr (detail::HasToString<V>) {
            return std::string(value.ToString());
        } else if constexpr (detail::Streamable<V>) {
            std::ostringstream out;
            out << value;
            return out.str();
        } else if constexpr (detail::Sequence<const V&>) {
            if constexpr (detail::kIsPair<std::remove_cv_t<std::ranges::range_value_t<const V&>>>) {
                std::string out;
                bool first = true;
                for (const auto& [key, mapped] : value) {
                    if (!first) out += ", ";
                    first = false;
                    out += "{" + TextForm(key, nullText) + " : " + TextForm(mapped, nullText) + "}";
                }
                return out;
            } else {
                return "[" + JoinForms(value, ", ", nullText) + "]";
            }
        } else {
            static_assert(sizeof(V) == 0, "It::ToLog: the type has no text form");
        }
    }
};

}  // namespace ItNamespace
