/*
 * Measures the engine's stepping and drawing: moving sprites against SDL's renderer, the growth of
 * time with the number of nodes, and the allocations of an unchanging frame. Each benchmark builds
 * its scene through freshScene(), which makes the engine's GL context current. SDL's renderer
 * brings a context of its own, so the comparison switches back before every engine frame.
 * Allocations are counted by replacing the global operator new.
 */
#include "desktop/Window.h"
#include "engine/Engine.h"
#include "engine/Host.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

using namespace engine;

namespace {

// One count for each thread, so allocations on other threads do not disturb a measurement and the
// counter needs no lock.
thread_local std::size_t allocations = 0;

} // namespace

// Replaced to count allocations. Not inlined, or g++ takes the pair for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// The replaced operator new takes its memory from malloc, so both forms of delete have to give it
// back through free, which also accepts null.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 960;
constexpr int SPRITE_SIDE = 32;
constexpr int SPRITE_COUNT = 5000;
constexpr float FRAME = 1.f / 60;

/// Makes the engine's context current. The engine's shaders and textures live in the context in which they were
/// made, so when an earlier benchmark's game has opened a window, that one is used; else an offscreen one is opened.
void useEngineWindow() {
    // Found or opened once, on the first call. A window opened here is never deleted, so the
    // engine's context lasts until the process ends.
    static SDL_Window* const handle = [] {
        if (SDL_GL_GetCurrentContext() == nullptr) {
            new desktop::Window({.size = desktop::PixelSize{WIDTH, HEIGHT}, .offscreen = true});
        }
        return SDL_GL_GetCurrentWindow();
    }();
    // Stored on the first call, which therefore has to come before SdlSprites makes another
    // context current.
    static const SDL_GLContext context = SDL_GL_GetCurrentContext();
    SDL_GL_MakeCurrent(handle, context);
    int width = 0;
    int height = 0;
    // The size is asked for, since the window may be the game's own and differ from WIDTH and
    // HEIGHT.
    SDL_GL_GetDrawableSize(handle, &width, &height);
    host::open(Size(static_cast<float>(width), static_cast<float>(height)));
}

Scene* freshScene() {
    useEngineWindow();
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    host::step(0);
    return scene;
}

Image translucentSquare() {
    constexpr std::uint8_t HALF = 128;
    // Every byte is 128, alpha included, so each sprite has to be blended with what lies behind
    // it.
    return {SPRITE_SIDE, SPRITE_SIDE,
            std::vector<std::uint8_t>(SPRITE_SIDE * SPRITE_SIDE * Image::BYTES_PER_PIXEL, HALF), true};
}

/// Points that drift across the window and wrap around.
class Swarm {
public:
    Swarm() {
        // The fixed seed gives every swarm the same points, so the engine and SDL draw the same
        // picture in each frame.
        std::mt19937 random(1);
        std::uniform_real_distribution<float> share;
        for (int index = 0; index < SPRITE_COUNT; ++index) {
            m_points.emplace_back(share(random) * WIDTH, share(random) * HEIGHT);
        }
    }

    const std::vector<Vec2>& advance() {
        for (Vec2& point : m_points) {
            // A point at x = 639.5 moves to 640.8 and wraps to 0.8.
            point = {std::fmod(point.x + 1.3f, float{WIDTH}), std::fmod(point.y + 0.7f, float{HEIGHT})};
        }
        return m_points;
    }

private:
    std::vector<Vec2> m_points;
};

/// The same sprites through SDL's own GLES2 renderer, with its batching on.
class SdlSprites {
public:
    SdlSprites() {
        // SDL reads the hints when it creates the renderer and the texture, so they have to be set
        // before either.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        m_window = SDL_CreateWindow("", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
        m_texture =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, SPRITE_SIDE, SPRITE_SIDE);
        SDL_UpdateTexture(m_texture, nullptr, translucentSquare().getPixels().data(),
                          SPRITE_SIDE * Image::BYTES_PER_PIXEL);
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
    }

    ~SdlSprites() {
        // This also frees the texture, which belongs to the renderer.
        SDL_DestroyRenderer(m_renderer);
        SDL_DestroyWindow(m_window);
    }

    // The texture alone is enough to check: it needs the renderer, which needs the window, so a
    // failure at any stage leaves it null.
    bool isReady() const { return m_texture != nullptr; }

    /// What SDL made: a fallback to its software renderer would make the comparison meaningless.
    std::string rendererName() const {
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(m_renderer, &info) == 0 ? info.name : SDL_GetError();
    }

    void drawFrame() {
        SDL_RenderClear(m_renderer);
        for (const Vec2 point : m_swarm.advance()) {
            // The point is the middle of the square: x = 100 puts the left edge at 84.
            const SDL_FRect place{point.x - SPRITE_SIDE / 2, point.y - SPRITE_SIDE / 2, SPRITE_SIDE, SPRITE_SIDE};
            SDL_RenderCopyF(m_renderer, m_texture, nullptr, &place);
        }
        // SDL collects the copies in a batch. Without the flush and the wait after it, the time
        // would cover only the queueing.
        SDL_RenderFlush(m_renderer);
        glFinish();
    }

private:
    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture;
    Swarm m_swarm;
};

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Needs at least one value. For an even number it takes the upper of the two middle ones: index 60
// of 120.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Aim: a ratio of at most 1, in one draw call. The two take turns, so that both meet the same load on the machine.
void MovingSpritesAgainstSdl(benchmark::State& state) {
    Scene* scene = freshScene();
    Texture* texture = Texture::create(translucentSquare());
    for (int index = 0; index < SPRITE_COUNT; ++index) {
        scene->addChild(Sprite::createWithTexture(texture));
    }
    const std::vector<Node*> sprites = scene->getChildren();
    Swarm swarm;
    // Created after freshScene(), which has stored the engine's context by then.
    SdlSprites sdl;
    if (!sdl.isReady()) {
        state.SkipWithError(SDL_GetError());
        return;
    }

    std::vector<double> ours;
    std::vector<double> theirs;
    for (auto _ : state) {
        // The SDL frame before left its own context current. The switch back stays outside the
        // timed part.
        useEngineWindow();
        ours.push_back(millisecondsOf([&] {
            for (std::size_t index = 0; const Vec2 point : swarm.advance()) {
                sprites[index++]->setPosition(point);
            }
            host::step(FRAME);
            host::draw();
            glFinish();
        }));
        theirs.push_back(millisecondsOf([&] { sdl.drawFrame(); }));
    }
    state.counters["engine_ms"] = median(ours);
    state.counters["sdl_ms"] = median(theirs);
    state.counters["ratio"] = median(ours) / median(theirs);
    state.counters["draw_calls"] = Director::getInstance()->getRenderer()->getDrawCalls();
    // glGetString() answers for the current context, so the engine's has to be current for the
    // label to name its renderer.
    useEngineWindow();
    state.SetLabel("sdl: " + sdl.rendererName() + ", gl: " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}
BENCHMARK(MovingSpritesAgainstSdl)->Iterations(120)->Unit(benchmark::kMillisecond);

/// Aim: linear in the number of nodes.
void NodesWithActions(benchmark::State& state) {
    Scene* scene = freshScene();
    for (int index = 0; index < state.range(); ++index) {
        Node* node = Node::create();
        scene->addChild(node);
        // The sequence never ends, so every node has an action to advance in each step. One round
        // takes a second, or 60 steps.
        node->runAction(
            RepeatForever::create(Sequence::create(MoveBy::create(0.5f, {20, 0}), RotateBy::create(0.5f, 90))));
    }
    for (auto _ : state) {
        host::step(FRAME);
        host::draw();
    }
    state.SetComplexityN(state.range());
}
BENCHMARK(NodesWithActions)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

/// Aim: no allocation.
void StillFrame(benchmark::State& state) {
    constexpr int PANELS = 50;
    constexpr float LONG_WAIT = 1e6f;
    Scene* scene = freshScene();
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(Texture::create(translucentSquare()), {0, 0, SPRITE_SIDE, SPRITE_SIDE});
    for (int index = 0; index < PANELS; ++index) {
        auto* clip = ClippingNode::create();
        clip->setContentSize({SPRITE_SIDE, SPRITE_SIDE});
        clip->addChild(Scale9Sprite::createWithSpriteFrame(frame));
        clip->addChild(Sprite::createWithSpriteFrame(frame), -1);
        // Even panels lie on global level 0 and odd ones on level 1, so neighbours in the scene
        // are not neighbours in drawing order.
        clip->setGlobalZOrder(static_cast<float>(index % 2));
        clip->scheduleUpdate();
        // The wait is 60 million frames long: the action runs in every frame but neither ends nor
        // changes anything.
        clip->runAction(DelayTime::create(LONG_WAIT));
        scene->addChild(clip);
    }
    const auto playFrame = [] {
        host::step(FRAME);
        host::draw();
        glFinish();
    };
    // Two frames go first, so that allocations made only at the start are not counted.
    playFrame();
    playFrame();

    std::size_t total = 0;
    for (auto _ : state) {
        const std::size_t before = allocations;
        playFrame();
        // Only the difference across playFrame() is added, which leaves out what the benchmark
        // library allocates. The counter is the sum over all iterations, not an average.
        total += allocations - before;
    }
    state.counters["allocations"] = static_cast<double>(total);
}
BENCHMARK(StillFrame)->Unit(benchmark::kMicrosecond);

} // namespace
