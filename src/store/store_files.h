#pragma once

#include "records/store_location.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace ori9 {

// The stores' folder beside the program, their files and their passwords.
inline constexpr const char* kStoreFolderName = "Data";
inline constexpr const char* kClientStoreFileName = "Base";
inline constexpr const char* kBabyStoreFileName = "Baby";
inline constexpr std::string_view kClientStoreKey = "vql5206";
inline constexpr std::string_view kBabyStoreKey = "twn864";

// The folders of the two stores, for the program and ori9-cli alike: the folder of
// --store DIR when one is given, else as ChooseStoreFolders decides from the program's
// Data folder and the per-user folder of XDG_DATA_HOME or HOME. Makes the program's Data
// folder when it is missing and may be written.
StoreFolders LocateStoreFolders(const std::filesystem::path& programDataFolder,
                                const std::optional<std::filesystem::path>& givenFolder = {});

// Makes the folder and any missing folders above it, each the owner's alone (0700);
// folders that exist are left as they are. False when it cannot be made.
bool MakePrivateFolders(const std::filesystem::path& folder);

// Whether files can be created in the folder (it is made when missing).
bool IsWritableFolder(const std::filesystem::path& folder);

// Whether the client store may live in the program's Data folder: a copy run from where
// it was built keeps it there when it can; an installed copy (its Data folder under
// share/) keeps its clients per user, even for a user who could write to the prefix.
bool ClientStoreMayLiveIn(const std::filesystem::path& programDataFolder);

} // namespace ori9
