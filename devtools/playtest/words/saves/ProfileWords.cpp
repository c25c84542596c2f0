// Words for the player's profiles and their save files. The profile screens are the way players reach these; the
// commands set a stage, as `spawn` does.

#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/save/BrinkoSecurity.h"
#include "game/profile/save/SaveError.h"
#include "game/profile/save/SaveXml.h"

namespace skerrow::playtest {
namespace {

namespace fs = std::filesystem;

/// Where the games services keep their account, inside the game's data folder.
constexpr std::string_view CloudFolder = "Account";

// The name is taken by value, so that the routine owns its text however long it stays suspended.
// The result is only borrowed: the int that it points to must live until the routine has written
// it.
Routine CreateInto(std::string name, int* result) {
    *result = co_await PlayerProfile::CreateProfile(std::move(name));
}

/// Runs frames until the new profile's file is written.
void Create(Playthrough& play, std::string name) {
    // A negative number stands for "still running". The wait below ends at the first result of
    // zero or more, and only then is it held against Created.
    int result = -1;
    StartUnhostedRoutine(CreateInto(std::move(name), &result));
    // The text says what is still being waited for, and an empty one ends the wait.
    play.WaitOut([&] { return result < 0 ? std::string("the profile is being created") : std::string(); }, 1);
    if (result != PlayerProfile::Created)
        throw Failure(fmt::format("the profile was not created: {}", result));
}

// The action is read first, because it decides how many words follow: none for `list` and `start`,
// one name for `create`, `load` and `delete`, two for `rename`.
void ChangeProfile(Playthrough& play, Arguments& arguments) {
    const std::string action = arguments.Text();
    if (action == "list") {
        // Renews the list that the `profiles` probe prints, which does not look at the disk
        // itself.
        PlayerProfile::RefreshSystemProfiles();
        return play.Frame();
    }
    if (action == "start") {
        // What the game does before a voyage: load the oldest profile, or make the first one.
        StartUnhostedRoutine(PlayerProfile::InitializeProfileSystem());
        // The routine started above runs on over later frames, so the command holds the script
        // until a profile is there. The words after it may then count on a loaded one.
        play.WaitOut([] { return PlayerProfile::LoadedProfile ? "" : "no profile is loaded yet"; }, 1);
        return;
    }
    const std::string name = arguments.Text();
    if (action == "create") {
        Create(play, name);
    } else if (action == "load") {
        // The list is renewed before the load, so that neither works from a listing older than the
        // files.
        PlayerProfile::RefreshSystemProfiles();
        PlayerProfile::LoadProfile(name);
    } else if (action == "delete") {
        PlayerProfile::DeleteProfile(name);
    } else if (action == "rename") {
        // The old name has been read already, so the next word is the new one.
        PlayerProfile::RenameProfile(name, arguments.Text());
    } else {
        throw Failure(fmt::format("profile {} is not an action", action));
    }
    play.Frame();
}

// Works on the disk alone and plays no frame. The profile in memory stays as it was, so the change
// shows only to what reads the file afterwards, such as the `savefile` probe or the next load.
void ChangeSaveFile(Playthrough&, Arguments& arguments) {
    const std::string action = arguments.Text();
    const std::string file = PlayerProfile::ProfileFilePath(arguments.Text());
    if (action == "damage") {
        // As a disk that lost the end of the file would leave it.
        const std::string bytes = Files::Read(file).value_or("");
        // The half is rounded down: of 1001 bytes the first 500 stay. A file that could not be
        // read counts as empty. WriteAtomically answers with something true when it fails, hence
        // the throw inside the `if`.
        if (Files::WriteAtomically(file, bytes.substr(0, bytes.size() / 2)))
            throw Failure("the file cannot be written");
    } else if (action == "lose") {
        // Removing a file that is not there is no error, so `lose` may be repeated.
        fs::remove(file);
    } else {
        throw Failure(fmt::format("savefile {} is not an action", action));
    }
}

const Command profile("profile start|list|create NAME|load NAME|delete NAME|rename NAME NEW",
                      "Does to the profiles what the profile screens do.", ChangeProfile);

const Command saveFile("savefile damage|lose NAME",
                       "Cuts a profile's file in half, or removes it as a lost device would.", ChangeSaveFile);

const Command cloud("cloud on", "Gives the games services an account in the data folder, from the next start.",
                    [](Playthrough&, Arguments& arguments) {
                        arguments.Expect("on");
                        const Files::Path account = Files::DataFolder() / CloudFolder;
                        fs::create_directories(account);
                        const std::string settings = fmt::format("GamesServicesFolder: \"{}\"\n", account.string());
                        // The settings file is written whole, with this one line as its content.
                        // It is written after the account folder is made, so that the settings
                        // never name a folder that is not there.
                        if (Files::WriteAtomically(Files::DataFolder() / "services.yaml", settings))
                            throw Failure("the services' settings cannot be written");
                    });

const Probe loaded("profile", "The loaded profile's name.", [](Arguments&) { return LoadedProfile().PlayerName; });

const Probe listed("profiles", "The profiles as the game last listed them, oldest first.", [](Arguments&) {
    return Join(PlayerProfile::ProfilesOnSystem, ", ", [](const auto& each) { return each->PlayerName; });
});

// "Sound" means that the file decrypts and parses. Whether the values in it make sense is not
// looked at.
const Probe fileState("savefile NAME", "Whether a profile's file is missing, damaged or sound.",
                      [](Arguments& arguments) -> Reading {
                          const std::string file = PlayerProfile::ProfileFilePath(arguments.Text());
                          if (!fs::exists(file))
                              return "missing";
                          try {
                              // The parsed document is thrown away, since only the exception
                              // matters. A SaveError from either step, decrypting or parsing,
                              // reads as damaged; another kind of exception goes on to the caller.
                              SaveDocument::Parse(BrinkoSecurity::DecryptFile(file));
                              return "sound";
                          } catch (const SaveError&) {
                              return "damaged";
                          }
                      });

const Probe fileStart("savefile-start NAME", "The first six bytes of a profile's file, in hex.",
                      [](Arguments& arguments) {
                          // A missing file gives an empty text, and a file shorter than six bytes
                          // gives as many as it has.
                          const std::string bytes =
                              Files::Read(PlayerProfile::ProfileFilePath(arguments.Text())).value_or("").substr(0, 6);
                          // The cast makes each byte an unsigned number, whatever sign `char` has
                          // on the platform: 0xEF prints as EF, and 10 as 0A.
                          return Join(bytes, " ", [](char byte) { return fmt::format("{:02X}", uint8_t(byte)); });
                      });

const Probe cloudCopy("cloud NAME", "Whether the account holds a saved game of that name.", [](Arguments& arguments) {
    return fs::exists(Files::DataFolder() / CloudFolder / "SavedGames" / (arguments.Text() + ".save"));
});

} // namespace
} // namespace skerrow::playtest
