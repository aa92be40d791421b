#include "services/qt/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>
#include <vector>

namespace mesk {
namespace {

struct AudioDevice {
    bool Tried = false;
    bool Open = false;
    std::string Error;
    std::string Driver;
};

// ALSA writes every step of a failed device search straight to standard error ("ALSA lib
// confmisc.c:855:(parse_card) cannot find card '0'" and seven more), which on a machine without a
// sound card is all a player sees at each start. Its error handler is swapped for a silent one
// while SDL looks for a device; the library is the one SDL itself loads at run time, so Mesk needs
// neither ALSA's headers nor a link to it. Once the search is over ALSA speaks for itself again.
void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

class AlsaQuiet {
  public:
    AlsaQuiet() {
        // Kept loaded for the process's life: SDL shares this copy, handler and all.
        static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (alsa != nullptr) {
            set_ = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        }
        if (set_ != nullptr) {
            set_(SilentAlsaError);
        }
    }
    ~AlsaQuiet() {
        if (set_ != nullptr) {
            set_(nullptr); // ALSA's own handler, which prints
        }
    }
    AlsaQuiet(const AlsaQuiet&) = delete;
    AlsaQuiet& operator=(const AlsaQuiet&) = delete;

  private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    SetHandler set_ = nullptr;
};

bool TryOpenAudio(AudioDevice& device) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        device.Error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        device.Error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    device.Driver = driver ? driver : "";
    return true;
}

// One device for the whole process, opened at the first need and kept until the end.
AudioDevice& Audio() {
    static AudioDevice device;
    if (!device.Tried) {
        device.Tried = true;
        // Otherwise SDL takes over SIGINT and SIGTERM and the program stops answering them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        {
            const AlsaQuiet quiet;
            device.Open = TryOpenAudio(device);
        }
        if (!device.Open) {
            // No sound card, no sound server: play in silence rather than refuse every file, and
            // say so once.
            std::fprintf(stderr, "mesk: no sound device (%s); playing without sound\n",
                         device.Error.c_str());
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            device.Open = TryOpenAudio(device);
        }
        if (device.Open) {
            Mix_Init(MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_MP3);
            Mix_AllocateChannels(8);
        }
    }
    return device;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::vector<std::string> Words(const std::string& command) {
    std::istringstream in(command);
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

const char* FixedText(int code) {
    switch (code) {
    case SoundEmptyCommand:
        return "The command is empty.";
    case SoundUnknownCommand:
        return "The command is not open, play or close.";
    case SoundNoName:
        return "The command names no sound.";
    case SoundUnknownWord:
        return "The command has a word that is not understood.";
    case SoundNotOpen:
        return "No sound of that name is open.";
    case SoundFileNotOpened:
        return "The sound file could not be opened.";
    case SoundUnknownFormat:
        return "The file is not a sound that can be played.";
    case SoundNoDevice:
        return "No audio device could be opened.";
    case SoundPlayFailed:
        return "The sound could not be played.";
    default:
        return nullptr;
    }
}

} // namespace

SdlSoundCommands::SdlSoundCommands() = default;

SdlSoundCommands::~SdlSoundCommands() {
    for (auto& [name, sound] : open_) {
        Release(sound);
    }
}

std::string SdlSoundCommands::AudioDriver() {
    return Audio().Open ? Audio().Driver : std::string();
}

int SdlSoundCommands::Fail(int code, const std::string& detail) {
    lastCode_ = code;
    lastDetail_ = detail;
    return code;
}

bool SdlSoundCommands::ErrorText(int code, std::string& text) {
    const char* fixed = FixedText(code);
    if (!fixed) {
        return false;
    }
    text = fixed;
    if (code == lastCode_ && !lastDetail_.empty()) {
        text += " " + lastDetail_;
    }
    return true;
}

int SdlSoundCommands::Send(const std::string& command) {
    const std::vector<std::string> words = Words(command);
    if (words.empty()) {
        return Fail(SoundEmptyCommand, "");
    }
    const std::string verb = Lower(words[0]);
    if (verb != "open" && verb != "play" && verb != "close") {
        return Fail(SoundUnknownCommand, "(" + words[0] + ")");
    }
    if (words.size() < 2) {
        return Fail(SoundNoName, "");
    }
    const std::string& name = words[1];
    const bool wait = words.size() > 2 && verb == "play" && Lower(words[2]) == "wait";
    const std::size_t used = wait ? 3 : 2;
    if (words.size() > used) {
        return Fail(SoundUnknownWord, "(" + words[used] + ")");
    }
    if (verb == "open") {
        return Open(name);
    }
    if (verb == "play") {
        return Play(name, wait);
    }
    return Close(name);
}

int SdlSoundCommands::Open(const std::string& name) {
    const std::string key = Lower(name);
    if (auto it = open_.find(key); it != open_.end()) {
        ++it->second.Users;
        return SoundOk;
    }
    if (!Audio().Open) {
        return Fail(SoundNoDevice, Audio().Error);
    }
    // Opening the file on its own first gives the plain "Couldn't open NAME" for a missing or
    // unreadable file, instead of a decoder's complaint.
    SDL_RWops* source = SDL_RWFromFile(name.c_str(), "rb");
    if (!source) {
        return Fail(SoundFileNotOpened, SDL_GetError());
    }
    OpenSound sound;
    sound.File = name;
    sound.Chunk = Mix_LoadWAV_RW(source, 0);
    if (sound.Chunk) {
        SDL_RWclose(source);
    } else {
        const std::string chunkError = Mix_GetError();
        // Formats that only stream (module music and the like) load as music.
        SDL_RWseek(source, 0, RW_SEEK_SET);
        sound.Music = Mix_LoadMUS_RW(source, 0);
        if (!sound.Music) {
            SDL_RWclose(source);
            return Fail(SoundUnknownFormat, chunkError);
        }
        sound.Source = source;
    }
    open_.emplace(key, sound);
    return SoundOk;
}

bool SdlSoundCommands::IsPlaying(const OpenSound& sound) const {
    if (sound.Chunk) {
        return sound.Channel >= 0 && Mix_Playing(sound.Channel) &&
               Mix_GetChunk(sound.Channel) == sound.Chunk;
    }
    return sound.Music && Mix_PlayingMusic();
}

void SdlSoundCommands::Stop(OpenSound& sound) {
    if (IsPlaying(sound)) {
        if (sound.Chunk) {
            Mix_HaltChannel(sound.Channel);
        } else {
            Mix_HaltMusic();
        }
    }
    sound.Channel = -1;
}

void SdlSoundCommands::Release(OpenSound& sound) {
    Stop(sound);
    if (sound.Chunk) {
        Mix_FreeChunk(sound.Chunk);
    }
    if (sound.Music) {
        Mix_FreeMusic(sound.Music);
    }
    if (sound.Source) {
        SDL_RWclose(sound.Source);
    }
    sound = OpenSound{};
}

int SdlSoundCommands::Play(const std::string& name, bool wait) {
    const std::string key = Lower(name);
    auto it = open_.find(key);
    if (it == open_.end()) {
        return Fail(SoundNotOpen, "(" + name + ")");
    }
    OpenSound& sound = it->second;
    Stop(sound);
    if (sound.Chunk) {
        sound.Channel = Mix_PlayChannel(-1, sound.Chunk, 0);
        if (sound.Channel < 0) {
            return Fail(SoundPlayFailed, Mix_GetError());
        }
    } else if (Mix_PlayMusic(sound.Music, 0) != 0) {
        return Fail(SoundPlayFailed, Mix_GetError());
    }
    if (!wait) {
        return SoundOk;
    }
    while (IsPlaying(sound)) {
        SDL_Delay(5);
    }
    return SoundOk;
}

bool SdlSoundCommands::Playing(const std::string& name) {
    const auto it = open_.find(Lower(name));
    return it != open_.end() && IsPlaying(it->second);
}

int SdlSoundCommands::Close(const std::string& name) {
    if (Lower(name) == "all") {
        for (auto& [key, sound] : open_) {
            Release(sound);
        }
        open_.clear();
        return SoundOk;
    }
    auto it = open_.find(Lower(name));
    if (it == open_.end()) {
        return Fail(SoundNotOpen, "(" + name + ")");
    }
    if (--it->second.Users == 0) {
        Release(it->second);
        open_.erase(it);
    }
    return SoundOk;
}

} // namespace mesk
