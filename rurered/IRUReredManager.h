#pragma once

/// What the game asks of the sound library. Sounds are labels of the sound table, given by name or by number.
/// Every call but loadSdtBlock returns at once; the sound itself changes within one cycle of the sound thread.
class IRUReredManager {
public:
    virtual ~IRUReredManager() = default;

    /// Starts the library from a table asset; false when the asset cannot be opened.
    virtual bool init(const char* path) = 0;
    virtual bool isActive() = 0;
    virtual int loadAll() = 0;
    virtual int getNumLoading() = 0;
    virtual bool isLoadingDone() = 0;

    /// The four forms of play answer the handle of the new instance.
    virtual int play(int label) = 0;
    virtual int playBGM(int label) = 0;
    virtual int play(const char* name) = 0;
    virtual int playBGM(const char* name) = 0;

    virtual int end() = 0;
    virtual int suspend() = 0;
    virtual int resume() = 0;
    virtual int stop(int label) = 0;
    virtual int stop(const char* name) = 0;
    virtual int stopBGM() = 0;
    virtual int pauseBGM() = 0;
    virtual int resumeBGM() = 0;
    virtual int stopSE() = 0;

    virtual int getLabelNum() = 0;
    virtual bool isPlayingLabel(int label) = 0;
    virtual bool isPlayingLabel(const char* name) = 0;
    virtual float getLabelVolume(int label) = 0;
    virtual int setLabelVolume(int label, float volume, int fadeTime) = 0;

    /// The label last given to playBGM, whether or not it still plays; 0 before the first.
    virtual int getCurrentBGMLabel() = 0;
    virtual int setMasterVolume(const char* name, float volume) = 0;

    /// 0 to 1; an error code (1005 before the library runs, 1004 for an unknown name) otherwise.
    virtual float getMasterVolume(const char* name) = 0;

    /// Starts the library and blocks until every label is loaded; 1 on success, else 0.
    virtual int loadSdtBlock(const char* path) = 0;
};
