/*
 * Finds, reads, writes, renames and deletes the profile files and decides which profile is in
 * play. RefreshSystemProfiles reads the folder into ProfilesOnSystem and DamagedProfiles,
 * LoadProfile points LoadedProfile at a listed entry, and SaveProfile writes that one back through
 * WriteFile. Writes can be merged: SaveProfileSoon delays one, and a OneWrite scope holds them
 * back until it ends. RefreshSystemProfiles, ToString and ConvertFromBytes call FinishMergedSave
 * first, or they would read a file older than the state in memory. Cloud copies go out through
 * ConvertToBytes and come in through ConvertFromBytes.
 */
#include "game/profile/PlayerProfile.h"

#include "engine/base/Files.h"
#include "engine/base/Saturating.h"
#include "engine/base/Statics.h"
#include "engine/scene/Engine.h"
#include "game/profile/save/BrinkoSecurity.h"
#include "game/profile/save/SaveDocument.h"
#include "game/profile/save/SaveTrouble.h"
#include "game/profile/save/SaveXml.h"
#include "game/profile/save/SavedMusic.h"
#include "game/services/BrinkoServicesManager.h"

#include <set>

namespace skerrow {

namespace {

namespace fs = std::filesystem;

constexpr size_t LongestFileName = 255;
constexpr float SecondsToMergeSaves = 1;

/// The list has been read at least once.
bool IsListed = Resettable(IsListed);
// Set while a delayed save is waiting. SaveProfileSoon starts no second one meanwhile, and
// SaveProfile clears it.
RoutineHandle MergedSave;
/// The OneWrite scopes alive, and whether a write was asked for within them.
int WritesHeld = Resettable(WritesHeld, 0);
bool WriteAsked = Resettable(WriteAsked, false);
/// The damage of each file that has been logged since the game started, so that a look at the list logs nothing new.
std::set<std::string> LoggedDamage = Resettable(LoggedDamage);

// A path that cannot be examined counts as absent, because the error code overload returns false
// instead of throwing.
bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool CheckName(std::string_view operation, std::string_view name) {
    const bool valid = PlayerProfile::IsValidName(name);
    if (!valid)
        Log::Error("PlayerProfile.{}: '{}' cannot be the name of a profile", operation, name);
    return valid;
}

void EnsureFolder(Log::Level level) {
    if (Exists(PlayerProfile::InternalProfilePath()))
        return;
    Log::Write(level, "PLAYER PROFILE: Save directory does not exist, creating one...");
    std::error_code ignored; // The first write reports it.
    fs::create_directories(PlayerProfile::InternalProfilePath(), ignored);
}

// WriteFile and the readers call BrinkoSecurity unconditionally, so switching the constant off has
// to stop the build rather than be ignored.
static_assert(PlayerProfile::USE_ENCRYPTION, "files are only ever read and written scrambled");

// Reports each failure it detects as a SaveError, so callers need one catch for a bad name and a
// failed write. The name is checked here again because it becomes part of the path.
void WriteFile(std::string_view name, std::string_view document) {
    if (!PlayerProfile::IsValidName(name))
        throw SaveError("that cannot be the name of a profile");
    if (const std::error_code error =
            Files::WriteAtomically(PlayerProfile::ProfileFilePath(name), BrinkoSecurity::EncryptToBytes(document)))
        throw SaveError(error.message(), error);
}

/// The document in a profile's file, if it can be read as a profile.
std::optional<std::string> ReadIfSound(std::string_view name) {
    try {
        std::string document = BrinkoSecurity::DecryptFile(PlayerProfile::ProfileFilePath(name));
        // Parsed only to prove that it can be; the resulting profile is dropped and the text is
        // returned.
        SaveDocument::Read(document);
        return document;
    } catch (const SaveError& error) {
        Log::Warning("PlayerProfile: the file of {} is unreadable: {}", name, error.what());
        return std::nullopt;
    }
}

/// Whatever reads the files, or puts another profile in play, must first write what pickups have asked for.
void FinishMergedSave() {
    if (MergedSave)
        PlayerProfile::SaveProfile();
}

// The document is built when the wait ends, so it also holds changes made after the save was asked
// for.
Routine SaveAfterMerging() {
    co_await RealSeconds(SecondsToMergeSaves);
    PlayerProfile::SaveProfile();
}

Ref<PlayerProfile> FindListed(std::string_view name) {
    const auto* found =
        FindIf(PlayerProfile::ProfilesOnSystem, [&](const auto& profile) { return profile->PlayerName == name; });
    return found ? found->Get() : nullptr;
}

bool IsLoaded(std::string_view name) {
    return PlayerProfile::LoadedProfile && PlayerProfile::LoadedProfile->PlayerName == name;
}

// The pending save has to be finished before LoadedProfile changes. SaveProfile writes whichever
// profile is loaded, so a later write would store the new profile and lose the last changes of the
// old one.
void PutInPlay(PlayerProfile& profile) {
    FinishMergedSave();
    PlayerProfile::LoadedProfile = &profile;
    SaveDocument::ApplyMusic(profile.SavedMusic);
}

} // namespace

std::string PlayerProfile::InternalProfilePath() {
    // The empty last part makes the path end in a separator, which ProfileFilePath relies on when
    // it simply joins folder, name and extension.
    return Files::DataFolder() / "Saves" / "";
}

std::string PlayerProfile::ProfileFilePath(std::string_view name) {
    return fmt::format("{}{}{}", InternalProfilePath(), name, FileExtension);
}

// A valid name works both as a single file name and as text in the XML document. Separators and
// the dot names are refused because they would lead to another folder. The length is counted in
// bytes with the extension: if that has four, the name may have 251.
bool PlayerProfile::IsValidName(std::string_view name) {
    const bool isPlain = !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == name.npos;
    return isPlain && name.size() + FileExtension.size() <= LongestFileName && SaveDocument::IsXmlText(name);
}

// Reads every profile file again and replaces both lists. LoadedProfile is left as it is, so
// afterwards it need not be one of the listed objects, even if a listed one has the same name.
void PlayerProfile::RefreshSystemProfiles() {
    FinishMergedSave();
    Log::Info("PLAYER PROFILE: Loading profiles from: {}", InternalProfilePath());
    EnsureFolder(Log::Level::Warning);
    const std::vector<Files::Path> files = Files::List(InternalProfilePath(), FileExtension);
    if (!files.empty())
        Log::Info("PLAYER PROFILE: Found {} profiles on system.", files.size());

    // Gathered in local lists first, so ProfilesOnSystem and DamagedProfiles keep their old
    // contents until all files have been read.
    std::vector<Held<PlayerProfile>> profiles;
    std::vector<DamagedProfile> damaged;
    for (const Files::Path& file : files) {
        std::string damage;
        if (Held<PlayerProfile> profile = XmlToProfile(file, damage))
            profiles.push_back(std::move(profile));
        else
            damaged.push_back({.Name = file.stem(), .Reason = std::move(damage), .Path = file});
    }
    // Oldest first. LoadProfile(int) counts in this order, and profiles with equal times stay in
    // the order in which the files were listed.
    std::ranges::stable_sort(
        profiles, {}, [](const auto& profile) { return SaveDocument::Lenient<DateTime>(profile->CreationTime); });
    ProfilesOnSystem = std::move(profiles);
    DamagedProfiles = std::move(damaged);
    IsListed = true;
}

// Looks only at what the last refresh found. The pointer leads into DamagedProfiles, so it must
// not be kept across another refresh.
const PlayerProfile::DamagedProfile* PlayerProfile::FindDamaged(std::string_view name) {
    return FindIf(DamagedProfiles, [&](const DamagedProfile& file) { return file.Name == name; });
}

// Reads the whole folder on each call and replaces the listed objects, so it costs far more than
// reading a size.
int PlayerProfile::GetNumProfiles() {
    RefreshSystemProfiles();
    return CountOf(ProfilesOnSystem);
}

int PlayerProfile::GetTotalNumChests() {
    RefreshSystemProfiles();
    int total = 0;
    for (const auto& profile : ProfilesOnSystem)
        Increase(total, profile->GetNumChests());
    return total;
}

// Reads the folder only while the list is empty. A file that appeared since the last refresh is
// therefore not found, and the result is null.
Ref<PlayerProfile> PlayerProfile::GetProfile(std::string_view name) {
    if (ProfilesOnSystem.empty()) {
        Log::Info("PLAYER PROFILE: Profiles are not initialized!");
        RefreshSystemProfiles();
    }
    PlayerProfile* profile = FindListed(name);
    if (!profile)
        Log::Error("PlayerProfile: LoadedProfile couldn't find profile name {}", name);
    return profile;
}

void PlayerProfile::LoadProfile(int index) {
    // No refresh is made here, because an index chosen before the list was read would not refer to
    // anything the caller had seen.
    if (!IsListed) {
        Log::Error("PLAYER PROFILE.LoadProfile(int index): Profiles are not initialized!");
        return;
    }
    if (index < 0 || index >= CountOf(ProfilesOnSystem)) {
        Log::Error("PLAYER PROFILE.LoadProfile(int index): there is no profile {} of {}", index,
                   ProfilesOnSystem.size());
        return;
    }
    PutInPlay(*ProfilesOnSystem[index]);
    BrinkoServicesManager::SaveGame();
    Log::Info("Loaded profile!");
}

// The name is taken as a copy, so it stays valid even if the caller passed the PlayerName of a
// profile that the refresh replaces.
void PlayerProfile::LoadProfile(std::string name) {
    if (name.empty())
        return;
    if (!IsListed)
        RefreshSystemProfiles();
    if (PlayerProfile* profile = FindListed(name))
        PutInPlay(*profile);
    else
        Log::Error("PlayerProfile: LoadProfile {} couldn't be found!", name);
}

// Makes sure a profile is in play at the start and does nothing if one already is. An empty list
// leads to a new profile, then the oldest is loaded. If creation fails for a reason other than a
// taken name, it ends with none loaded.
Routine PlayerProfile::InitializeProfileSystem() {
    if (LoadedProfile)
        co_return;
    RefreshSystemProfiles();
    // A damaged file is never overwritten, so when it has the first name the new profile takes a numbered one.
    for (int attempt = 1; ProfilesOnSystem.empty(); ++attempt) {
        // Tries the first name plain, then with 2, 3 and so on until one has no file.
        const int result = co_await CreateProfile(attempt == 1 ? std::string(FirstProfileName)
                                                               : fmt::format("{} {}", FirstProfileName, attempt));
        if (result == NameTaken)
            continue;
        // CreateProfile only writes the file, so the list must be read again before LoadProfile(0)
        // can find it.
        if (result == Created)
            RefreshSystemProfiles();
        break;
    }
    if (!ProfilesOnSystem.empty())
        LoadProfile(0);
}

// Returns Created, NameTaken or CreateFailed. The name is held by value because the routine pauses
// between frames, when a reference into the caller might no longer be valid.
RoutineOf<int> PlayerProfile::CreateProfile(std::string name) {
    if (!IsValidName(name))
        co_return CreateFailed;
    if (Exists(PlayerProfile::ProfileFilePath(name)))
        co_return NameTaken;
    try {
        co_await NextFrame();
        const std::string document = SaveDocument::WriteInitial(name);
        co_await NextFrame();
        // A cloud copy may have arrived meanwhile.
        if (Exists(PlayerProfile::ProfileFilePath(name)))
            co_return NameTaken;
        WriteFile(name, document);
        SaveTrouble::Succeeded();
        co_return Created;
    } catch (const SaveError& error) {
        Log::Error("PlayerProfile.CreateProfiler: {}", error.what());
        SaveTrouble::Refused(error);
    }
    co_return CreateFailed;
}

void PlayerProfile::DeleteProfile(std::string name) {
    if (!CheckName("DeleteProfile", name))
        return;
    BrinkoServicesManager::DeleteGame(name);
    std::error_code error;
    // The file system reports a missing file as false without an error. That case is logged but
    // still goes on to unload the profile, while a real error returns early and leaves it in play.
    const bool existed = fs::remove(PlayerProfile::ProfileFilePath(name), error);
    if (error) {
        Log::Error("PlayerProfile.DeleteProfile: {}: {}", name, error.message());
        return;
    }
    if (!existed)
        Log::Error("Filename {} doesn't exist!", name);
    // Otherwise the next save would bring the file back.
    if (IsLoaded(name)) {
        MergedSave.Stop();
        LoadedProfile = nullptr;
    }
}

// The file is moved first, and the profile in play changes its name only if that worked. For a
// profile that is not loaded, the document keeps the old name inside, and XmlToProfile replaces it
// with the file's name when reading.
void PlayerProfile::RenameProfile(std::string name, std::string newName) {
    if (!CheckName("RenameProfile", name) || !CheckName("RenameProfile", newName))
        return;
    if (!Exists(PlayerProfile::ProfileFilePath(name))) {
        Log::Error("File {} at {} doesn't exist!", name, InternalProfilePath());
        return;
    }
    std::error_code error;
    // Checked beforehand because a rename may silently replace an existing file, and with it
    // another profile.
    if (Exists(PlayerProfile::ProfileFilePath(newName)))
        error = std::make_error_code(std::errc::file_exists);
    else
        fs::rename(PlayerProfile::ProfileFilePath(name), PlayerProfile::ProfileFilePath(newName), error);

    if (error) {
        Log::Error("PlayerProfile.RenameProfile: {} to {}: {}", name, newName, error.message());
    } else if (IsLoaded(name)) {
        LoadedProfile->PlayerName = std::move(newName);
        // Puts the new name into the document too; from here on saves go to the new path.
        SaveProfile();
    }
}

// Writes the profile in play at once, unless a OneWrite scope is alive. Returns -1 on failure and
// 0 otherwise. Inside a scope 0 means only that the write was noted, and its later outcome reaches
// SaveTrouble, not this caller.
int PlayerProfile::SaveProfile() {
    if (WritesHeld > 0) {
        WriteAsked = true;
        return 0;
    }
    // This write covers whatever the delayed one would have stored, so the delayed one is
    // cancelled.
    std::exchange(MergedSave, {}).Stop();
    if (!LoadedProfile) {
        Log::Error("Failed to save game. No profile has been loaded!");
        return -1;
    }
    try {
        WriteFile(LoadedProfile->PlayerName, SaveDocument::Write(*LoadedProfile));
        SaveTrouble::Succeeded();
        return 0;
    } catch (const SaveError& error) {
        SaveTrouble::Failed(LoadedProfile->PlayerName, error);
        return -1;
    }
}

// Scopes may be nested, as they are only counted. Three saves asked for inside two nested scopes
// become one write when the outer scope ends.
PlayerProfile::OneWrite::OneWrite() {
    ++WritesHeld;
}

PlayerProfile::OneWrite::~OneWrite() {
    // The request is read and cleared only when the last scope ends, so an inner scope leaves it
    // for the outer one. The count is already zero by then, so SaveProfile really writes.
    if (--WritesHeld == 0 && std::exchange(WriteAsked, false))
        SaveProfile();
}

// Requests made during the wait join the first and do not extend it: ten pickups within the second
// cause one write, a second after the first pickup.
void PlayerProfile::SaveProfileSoon() {
    if (MergedSave)
        return;
    MergedSave = StartUnhostedRoutine(SaveAfterMerging());
    // No frames run without focus, and quitting begins by losing it.
    Engine::OnFocusChanged.Remove(&FinishMergedSave);
    Engine::OnFocusChanged.Add(&FinishMergedSave);
}

Held<PlayerProfile> PlayerProfile::XmlToProfile(const std::string& path) {
    std::string damage;
    return XmlToProfile(path, damage);
}

// Has three outcomes: the profile, null with the reason in damage when the file cannot be read as
// one, and a new profile when there is no file. Null therefore means damaged, not missing.
Held<PlayerProfile> PlayerProfile::XmlToProfile(const std::string& path, std::string& damage) {
    if (!Exists(path)) {
        Log::Error("Failed to convert xml to profile, .xml file does not exist {}", path);
        return MakeAsset<PlayerProfile>();
    }
    // Declared outside the try so that the handler can tell a file that could not be decrypted,
    // which leaves this empty, from text that was decrypted but could not be read as a profile.
    std::optional<std::string> document;
    try {
        const std::string fileName = fs::path(path).stem();
        if (!IsValidName(fileName)) {
            damage = "its name cannot be a profile's";
            throw SaveError("that cannot be the name of a profile");
        }
        document = BrinkoSecurity::DecryptFile(path);
        Held<PlayerProfile> profile = SaveDocument::Read(*document);
        // The name becomes the path of every later save, so the document cannot be trusted with it.
        if (profile->PlayerName != fileName) {
            Log::Warning("XmlToProfile {} calls itself '{}'; the file's name is used", path, profile->PlayerName);
            profile->PlayerName = fileName;
        }
        Log::Info("Player Profile: Profile deserialized successfully.");
        return profile;
    } catch (const SaveError& error) {
        if (damage.empty())
            damage = document ? SaveDocument::DescribeDamage(*document) : "it cannot be read";
        // The insertion succeeds only for a new pair of path and error, so repeated refreshes log
        // the same damage once, while a different error in the same file is logged again.
        if (LoggedDamage.insert(fmt::format("{}\n{}", path, error.what())).second)
            Log::Error("XmlToProfile {} error {}", path, error.what());
        return nullptr;
    }
}

// Returns the document stored in the file, not the state in memory, which is why a pending save is
// finished first. Empty means the file is missing or unreadable.
std::string PlayerProfile::ToString() const {
    FinishMergedSave();
    return ReadIfSound(PlayerName).value_or("");
}

std::optional<std::string> PlayerProfile::ConvertToBytes(std::string_view name) {
    const PlayerProfile* profile = GetProfile(name);
    if (!profile)
        return std::nullopt;
    Log::Info("Converting {} to bytes!", profile->PlayerName);
    return ConvertToBytes(*profile);
}

std::optional<std::string> PlayerProfile::ConvertToBytes(const PlayerProfile& profile) {
    const std::string document = profile.ToString();
    // Written as plain ASCII because ConvertFromBytes turns every byte above 127 into a question
    // mark; a two-byte letter left unescaped would come back as two of them.
    return document.empty() ? std::nullopt : std::optional(SaveDocument::EscapeToAscii(document));
}

// Stores a cloud copy as the profile's file if it can be read and is not older than the local one.
// Only the file changes; ProfilesOnSystem shows it after the next refresh.
void PlayerProfile::ConvertFromBytes(std::string_view fileName, std::string_view bytes) {
    if (!CheckName("ConvertFromBytes", fileName))
        return;
    // Brings the local file and its SaveTime up to date before the two times are compared.
    FinishMergedSave();
    EnsureFolder(Log::Level::Info);
    std::string cloud(bytes);
    std::ranges::replace_if(cloud, [](unsigned char byte) { return byte > 127; }, '?');
    Log::Info("FromBytes {}", cloud);
    try {
        // A copy that could not be loaded must never replace a file that can.
        SaveDocument::Read(cloud);
        const bool isLocal = Exists(PlayerProfile::ProfileFilePath(fileName));
        const std::optional<std::string> local = isLocal ? ReadIfSound(fileName) : std::nullopt;
        // A damaged file is left for the player to copy away.
        if (isLocal && !local) {
            Log::Warning("PlayerProfile.ConvertFromBytes: the file of {} is damaged, so its cloud copy is not stored",
                         fileName);
            return;
        }
        if (local) {
            const DateTime cloudTime = GetLastSaveDateTime(cloud);
            const DateTime localTime = GetLastSaveDateTime(*local);
            Log::Info("Cloud {} Local {}", cloudTime, localTime);
            // Only an older cloud copy is turned away. A copy from 10:00 loses to a file from
            // 10:05, but with equal times the cloud copy is written.
            if (cloudTime < localTime)
                return;
            Log::Info("cloud {} was more recent!", fileName);
        }
        WriteFile(fileName, cloud);
    } catch (const SaveError& error) {
        Log::Error("PlayerProfile.ConvertFromBytes: {}: {}", fileName, error.what());
    }
}

int PlayerProfile::GetTimePlayed(std::string_view name) {
    const PlayerProfile* profile = GetProfile(name);
    return profile ? profile->TotalTimePlayed : 0;
}

// Gives text such as "Anne Level 7", or an empty string when no profile has the name.
std::string PlayerProfile::GetDescription(std::string_view name) {
    const PlayerProfile* profile = GetProfile(name);
    return profile ? fmt::format("{} Level {}", profile->PlayerName, profile->PlayerLevel) : "";
}

DateTime PlayerProfile::GetLastSaveDateTime(std::string_view document) {
    using namespace SaveDocument;
    try {
        return ReadText<DateTime>(GetNodeByTag(Parse(document), "SaveTime"));
    } catch (const SaveError&) {
        // A document without a readable time counts as the oldest possible, so in ConvertFromBytes
        // such a cloud copy loses to a local file with a later time.
        return DateTime::Earliest();
    }
}

} // namespace skerrow
