#pragma once

#include <algorithm>
#include <initializer_list>
#include <locale>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
class Sprite;
struct Color4B;
struct Rect;
struct Size;
struct Vec2;
} // namespace engine

/// Small stateless functions that every subsystem uses.
namespace Utils {

// Text and numbers

/// Groups digits in threes with commas, whatever the system's locale.
class NumberGrouping : public std::numpunct<char> {
protected:
    char do_thousands_sep() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
};

std::string formatNumber(int number);
std::string itos(int number);
/// The amount and its unit, which is the singular one for an amount of 1: "1 Gem", "25 Gems".
std::string countOf(int amount, const std::string& one, const std::string& many);
/// 0 when the text does not start with a number.
long long stoll(const std::string& text);
/// "DD:HH:MM:SS".
std::string getFormattedTimerString(long seconds);
/// Month, day and time of day, in local time.
std::string getFormattedDateString(long time, bool twelveHour);
std::string stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string toLowerCase(std::string text);
std::string replaceInString(const std::string& text, char from, char to);
/// Swaps the two Base64 characters that a URL or form would change.
void convertToWebSafe(std::string& text);
void convertFromWebSafe(std::string& text);
/// Replaces the file whole or not at all.
bool writeToFile(const char* bytes, std::size_t length, const std::string& path);
/// A regular expression that matches exactly the text.
std::string escapePattern(const std::string& text);

/// Consecutive separators give empty pieces; a trailing one gives none.
std::vector<std::string> stripComponents(const std::string& text, char separator);
/// Assigns the pieces in order. A null target skips its piece; targets left over stay as they are.
void stripComponents(const std::string& text, char separator, std::initializer_list<std::string*> targets);
std::vector<std::string> explodeString(const std::string& text, char delimiter);
/// Reads x, y, width and height; what is missing or unreadable is 0.
engine::Rect stringToRect(const std::string& text, char separator);

// Random numbers

/// A freshly seeded generator. Every draw below takes its own.
std::mt19937 randomEngine();

/// Both bounds are included.
template <typename T = int>
T randomInt(T low, T high) {
    if (high <= low) {
        return low;
    }
    std::mt19937 generator = randomEngine();
    return std::uniform_int_distribution<T>(low, high)(generator);
}

/// In [low, high).
template <typename T>
T randomReal(T low, T high) {
    std::mt19937 generator = randomEngine();
    return low + (high - low) * std::uniform_real_distribution<T>()(generator);
}

template <typename T>
void shuffleVector(std::vector<T>& items) {
    std::shuffle(items.begin(), items.end(), randomEngine());
}

// Scene graph (engine thread only)

/// Moves the child under the parent. Leaving another parent stops its actions and timers.
void attachChildToParent(engine::Node* child, engine::Node* parent);
/// Scales the node to fit the content size of `bounds`, and attaches it at its centre. With
/// keepAspect, maxScaleX caps both axes. Returns the node, or null without bounds.
engine::Node* attachToContentSizeBounds(engine::Node* bounds, engine::Node* node, bool keepAspect = true,
                                        float maxScaleX = 1.0f, float maxScaleY = 1.0f);
void recursiveSetCascadeOpacity(engine::Node* node, bool enabled);
void recursiveSetCascadeColor(engine::Node* node, bool enabled);
void recursiveSetOpacityModifyRGB(engine::Node* node, bool enabled);
/// Null when the picture is not installed.
engine::Sprite* loadSpriteSafely(const std::string& path);
/// t is clamped to [0, 1].
engine::Vec2 lerp(const engine::Vec2& a, const engine::Vec2& b, float t);
/// Appends a folder to the search paths unless it is there already.
void addSearchPath(std::string path, bool unused = false);

inline constexpr const char* WHITE_PIXEL_KEY = "/white_pixel";
/// Caches a texture of one colour under the key; false when the key is taken.
bool addColoredPixel(int width, int height, const engine::Color4B& color, const std::string& key);
bool addWhitePixelTexture();
engine::Sprite* createWhitePixel();
/// Makes the sprite a plain rectangle of that colour and size, placed by its bottom left corner.
void stretchAsShade(engine::Sprite* sprite, const engine::Color4B& color, const engine::Size& size);
/// Outlines a TrueType label without the gaps that the outline would open between its letters.
void enableTightOutline(engine::Label* label, const engine::Color4B& color, int size);

} // namespace Utils
