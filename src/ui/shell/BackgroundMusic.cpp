/*
 * Plays background music through FluidSynth and shows a warning when that fails. FluidSynthOutput
 * makes its settings, synth and audio driver the first time a device is asked for, and keeps them
 * until it is destroyed. Each play makes a new MIDI player and each stop frees it. BackgroundMusic
 * puts the output behind the menu's command: it checks for a device, stops what is playing, starts
 * the new file only when asked to, and warns through the prompt dialog.
 */
#include "ui/shell/BackgroundMusic.h"

#include "ui/shell/PromptDialog.h"

#include <QFile>
#include <QObject>

#include <fluidsynth.h>

namespace vorlane::ui {

namespace {

// The sound font used when the caller passes an empty name.
constexpr char DefaultSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";

class FluidSynthOutput final : public MusicOutput
{
public:
    explicit FluidSynthOutput(QString soundFont)
        : m_soundFont(soundFont.isEmpty() ? QString::fromLatin1(DefaultSoundFont) : std::move(soundFont))
    {
    }

    ~FluidSynthOutput() override
    {
        // The player goes first, then the driver before the synth it renders, and the settings
        // last: the reverse of the order openDriver creates them in.
        stop();
        if (m_driver)
            delete_fluid_audio_driver(m_driver);
        if (m_synth)
            delete_fluid_synth(m_synth);
        if (m_settings)
            delete_fluid_settings(m_settings);
    }

    // Opening the driver is the test for a sound card; once it has opened, later calls return true
    // at once.
    bool hasDevice() override { return openDriver(); }

    bool play(const QString &file) override
    {
        // Only one player exists at a time, so whatever was playing is dropped before anything is
        // checked.
        stop();
        if (!openDriver())
            return false;
        const QByteArray path = QFile::encodeName(file);
        // A missing file or one that is not MIDI fails here, before the sound font is loaded.
        if (!QFile::exists(file) || !fluid_is_midifile(path.constData()))
            return false;
        // The sound font is loaded on the first play that gets this far and is kept for later
        // ones; a failed load leaves FLUID_FAILED, so the next play tries again.
        if (m_fontId == FLUID_FAILED) {
            m_fontId = fluid_synth_sfload(m_synth, QFile::encodeName(m_soundFont).constData(), 1);
            if (m_fontId == FLUID_FAILED)
                return false;
        }
        m_player = new_fluid_player(m_synth);
        if (!m_player)
            return false;
        fluid_player_set_loop(m_player, 1); // once, never repeated
        if (fluid_player_add(m_player, path.constData()) != FLUID_OK
            || fluid_player_play(m_player) != FLUID_OK) {
            // Frees the player that was just made, so a failed play leaves nothing behind.
            stop();
            return false;
        }
        return true;
    }

    void stop() override
    {
        if (m_player) {
            fluid_player_stop(m_player);
            delete_fluid_player(m_player);
            m_player = nullptr;
        }
        // Channel -1 addresses every channel, which silences notes still sounding after the player
        // is gone.
        if (m_synth)
            fluid_synth_all_sounds_off(m_synth, -1);
    }

private:
    bool openDriver()
    {
        // The driver is made once, and its existence is the cache.
        if (m_driver)
            return true;
        // FluidSynth would otherwise talk about every driver it tries on the terminal.
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
        if (!m_settings) {
            m_settings = new_fluid_settings();
            if (!m_settings)
                return false;
            fluid_settings_setint(m_settings, "synth.reverb.active", 1);
            m_synth = new_fluid_synth(m_settings);
            if (!m_synth)
                return false;
        }
        // PulseAudio is tried first, then ALSA; the first driver that opens is kept, and if
        // neither opens the next call tries both again.
        for (const char *driver : { "pulseaudio", "alsa" }) {
            fluid_settings_setstr(m_settings, "audio.driver", driver);
            m_driver = new_fluid_audio_driver(m_settings, m_synth);
            if (m_driver)
                return true;
        }
        return false;
    }

    QString m_soundFont;
    fluid_settings_t *m_settings = nullptr;
    fluid_synth_t *m_synth = nullptr;
    fluid_audio_driver_t *m_driver = nullptr;
    fluid_player_t *m_player = nullptr;
    int m_fontId = FLUID_FAILED;
};

} // namespace

std::unique_ptr<MusicOutput> makeFluidSynthOutput(const QString &soundFont)
{
    return std::make_unique<FluidSynthOutput>(soundFont);
}

BackgroundMusic::BackgroundMusic(PromptDialog &prompt, std::unique_ptr<MusicOutput> output)
    : m_prompt(prompt)
    , m_output(std::move(output))
{
}

BackgroundMusic::~BackgroundMusic() = default;

void BackgroundMusic::playBackgroundMusic(const QString &file, int on)
{
    // Without a device nothing is stopped or started; the user only gets the warning.
    if (!m_output->hasDevice()) {
        m_prompt.ask(
            QObject::tr("提示"), QObject::tr("没发现声卡！"), PromptDialog::Single, PromptDialog::Warning);
        return;
    }
    m_output->stop();
    // Any value of on other than 1 only stops the music. A failed play is stopped again before the
    // user is warned.
    if (on == 1 && !m_output->play(file)) {
        m_output->stop();
        m_prompt.ask(QObject::tr("提示"), QObject::tr("无法播放背景音乐！"), PromptDialog::Single,
            PromptDialog::Warning);
    }
}

} // namespace vorlane::ui
