#pragma once

#include "rurered/IRUReredManager.h"

/// Music is played by number, so the sound table pins these labels to these places.
namespace MusicLabel {
inline constexpr int Boss = 30;
inline constexpr int Battle = 32;
inline constexpr int ChaosWorld = 33;
inline constexpr int Story = 34;
inline constexpr int Tower = Story;
inline constexpr int FireWorld = 35;
inline constexpr int ForestWorld = 36;
inline constexpr int WaterWorld = 37;
inline constexpr int WorldMap = 38;
} // namespace MusicLabel

/// The two master volumes of the sound table.
namespace SoundMaster {
inline constexpr const char* Music = "BGM";
inline constexpr const char* Effects = "SE";
} // namespace SoundMaster

/// The game's one way into the sound library. Until the table is loaded every call is harmless and silent.
class RUReredManager : public IRUReredManager {
public:
    static constexpr const char* GameSoundTable = "rurered/game_sound.sdt";

    static RUReredManager* getInstance();

    bool init(const char* path) override;
    bool isActive() override;
    int loadAll() override;
    int getNumLoading() override;
    bool isLoadingDone() override;

    int play(int label) override;
    int playBGM(int label) override;
    int play(const char* name) override;
    int playBGM(const char* name) override;

    int end() override;
    int suspend() override;
    int resume() override;
    int stop(int label) override;
    int stop(const char* name) override;
    int stopBGM() override;
    int pauseBGM() override;
    int resumeBGM() override;
    int stopSE() override;

    int getLabelNum() override;
    bool isPlayingLabel(int label) override;
    bool isPlayingLabel(const char* name) override;
    float getLabelVolume(int label) override;
    int setLabelVolume(int label, float volume, int fadeTime) override;
    int getCurrentBGMLabel() override;
    int setMasterVolume(const char* name, float volume) override;
    float getMasterVolume(const char* name) override;
    int loadSdtBlock(const char* path) override;

    /// Starts the music unless it is the one already playing.
    void keepBGM(int label);

private:
    RUReredManager() = default;

    bool setTableData(const char* path);

    int m_currentBGMLabel = 0;
};
