#pragma once
// The command-string interpreter over SDL2_mixer: "open NAME", "play NAME [wait]", "close NAME"
// (and "close all"). Words are separated by blanks and the name is the second word, so a name
// with a blank in it leaves a word the command does not understand. Names of open sounds match
// without regard to case.
//
// Window events keep flowing while a sound plays, so a second user of the same sound can come in
// (say, a move sound that starts again before the last one was closed). Opening a name that is
// already open therefore shares it, and the sound is freed at the last close.
//
// "play NAME" starts the sound and returns; whoever waits for its end asks Playing. "play NAME
// wait" returns at its end, blocking: only for callers without windows.
//
// The audio device is opened once per process, at the first command. When no real device can be
// opened, SDL's dummy driver takes its place: opening a file then still depends only on the file,
// and a play lasts the sound's real length in silence. One line on standard error says so; the
// audio library's own complaints from the search are kept quiet.

#include <map>
#include <string>

#include "services/Sound.h"

struct Mix_Chunk;
struct _Mix_Music;
struct SDL_RWops;

namespace mesk {

// Error numbers of the interpreter; each has a text (see ErrorText).
enum SoundError : int {
    SoundOk = 0,
    SoundEmptyCommand = 101,
    SoundUnknownCommand = 102,
    SoundNoName = 103,
    SoundUnknownWord = 104,
    SoundNotOpen = 106,
    SoundFileNotOpened = 107,
    SoundUnknownFormat = 108,
    SoundNoDevice = 109,
    SoundPlayFailed = 110,
};

class SdlSoundCommands : public SoundCommands {
  public:
    SdlSoundCommands();
    ~SdlSoundCommands() override;
    SdlSoundCommands(const SdlSoundCommands&) = delete;
    SdlSoundCommands& operator=(const SdlSoundCommands&) = delete;

    int Send(const std::string& command) override;
    // The fixed text of an error number; for the latest failure it also carries what the audio
    // library said (for example "Couldn't open NAME").
    bool ErrorText(int code, std::string& text) override;
    bool Playing(const std::string& name) override;

    // The audio driver in use ("dummy" when the fallback took over); empty before the first
    // command or when even the fallback failed.
    static std::string AudioDriver();

  private:
    struct OpenSound {
        std::string File;
        Mix_Chunk* Chunk = nullptr;
        _Mix_Music* Music = nullptr;
        SDL_RWops* Source = nullptr; // kept open while a streamed sound lives
        int Channel = -1;
        int Users = 1; // opens not yet matched by a close
    };

    int Fail(int code, const std::string& detail);
    int Open(const std::string& name);
    int Play(const std::string& name, bool wait);
    int Close(const std::string& name);
    void Stop(OpenSound& sound);
    void Release(OpenSound& sound);
    bool IsPlaying(const OpenSound& sound) const;

    std::map<std::string, OpenSound> open_; // by lower-case name
    int lastCode_ = 0;
    std::string lastDetail_;
};

} // namespace mesk
