// File creation, writing, replacing and deletion on the mapped drives, with
// Windows' sharing rules between the handles of this process.
#include "platform/file_writing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/portable/drives.h"
#include "platform/portable/file_faults.h"
#include "platform/portable/last_error.h"
#include "platform/portable/pending_renames.h"
#include "platform/trace_record.h"

namespace plat {

// An open file.
struct KernelObject {
  int fd;
  std::string hostPath;
  DWORD access;
  DWORD share;
  // Mapped as a loaded program image (a DLL an editor has loaded): the file
  // can be renamed but neither written, replaced nor deleted.
  bool image = false;
  // Marked for deletion through this handle: the file goes when its last
  // handle closes.
  bool deletePending = false;
};

namespace {

using portable::EntryKind;

// The ANSI calls take paths of fewer than MAX_PATH (260) characters.
constexpr std::size_t kMaxPath = 260;
constexpr DWORD kFileShareWrite = 0x2;

std::unordered_set<KernelObject*>& OpenFiles() {
  static std::unordered_set<KernelObject*> files;
  return files;
}

std::vector<portable::PendingRename>& PendingRenames() {
  static std::vector<portable::PendingRename> renames;
  return renames;
}

struct FaultPlan {
  unsigned count = 0;
  std::vector<unsigned> failAt;
  DWORD error = 0;
  std::vector<std::string> failed;
  unsigned actionAt = 0;
  std::function<void()> action;
  bool inAction = false;
};

FaultPlan& Faults() {
  static FaultPlan plan;
  return plan;
}

// Counts one operation (not those of a test's action); true when this is
// the one made to fail.
bool InjectedHere(const char* operation) {
  FaultPlan& plan = Faults();
  if (plan.inAction) return false;
  ++plan.count;
  if (plan.count == plan.actionAt && plan.action) {
    plan.inAction = true;
    plan.action();
    plan.inAction = false;
  }
  if (std::find(plan.failAt.begin(), plan.failAt.end(), plan.count) == plan.failAt.end()) return false;
  plan.failed.push_back(operation);
  return true;
}

BOOL Fail(DWORD error) {
  portable::SetLastError(error);
  return kFalse;
}

DWORD FromErrno(int error) {
  switch (error) {
    case ENOSPC: return ERROR_DISK_FULL;
    case EACCES: case EPERM: case EISDIR: case EROFS: case ENOTEMPTY: return ERROR_ACCESS_DENIED;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EEXIST: return ERROR_FILE_EXISTS;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    default: return ERROR_WRITE_FAULT;
  }
}

// Where a path to create or replace goes, and what is there now.
struct Target {
  std::string hostPath;
  EntryKind kind = EntryKind::Missing;
};

DWORD ResolveTarget(const char* windowsPath, Target* target) {
  if (!windowsPath || !*windowsPath) return ERROR_PATH_NOT_FOUND;
  if (std::strlen(windowsPath) >= kMaxPath) return ERROR_FILENAME_EXCED_RANGE;
  portable::WindowsPath path;
  if (!portable::Normalise(windowsPath, &path)) return ERROR_INVALID_NAME;
  const Status status = portable::ResolveFileToCreate(path, &target->hostPath);
  if (status != ERROR_SUCCESS) return static_cast<DWORD>(status);
  target->kind = portable::HostEntryKind(target->hostPath);
  return ERROR_SUCCESS;
}

bool Conflicts(const KernelObject& open, DWORD access, DWORD share) {
  if ((access & GENERIC_WRITE) && open.image) return true;
  if ((access & DELETE) && !(open.share & FILE_SHARE_DELETE)) return true;
  if ((open.access & DELETE) && !(share & FILE_SHARE_DELETE)) return true;
  if ((access & GENERIC_WRITE) && !(open.share & kFileShareWrite)) return true;
  if ((access & GENERIC_READ) && !(open.share & FILE_SHARE_READ)) return true;
  if ((open.access & GENERIC_WRITE) && !(share & kFileShareWrite)) return true;
  if ((open.access & GENERIC_READ) && !(share & FILE_SHARE_READ)) return true;
  return false;
}

// True when some handle keeps the file from being opened so, or (access 0)
// from being renamed or deleted.
bool SharingForbids(const std::string& hostPath, DWORD access, DWORD share) {
  for (const KernelObject* open : OpenFiles()) {
    if (open->hostPath != hostPath) continue;
    if (access == 0 ? !(open->share & FILE_SHARE_DELETE) : Conflicts(*open, access, share)) return true;
  }
  return false;
}

// True when a loaded image keeps the file from being deleted or replaced
// (Windows answers ERROR_ACCESS_DENIED; renaming it is allowed).
bool MappedAsImage(const std::string& hostPath) {
  for (const KernelObject* open : OpenFiles()) {
    if (open->hostPath == hostPath && open->image) return true;
  }
  return false;
}

// Open handles follow their file to its new name, as Windows' do.
void FollowRename(const std::string& from, const std::string& to) {
  for (KernelObject* open : OpenFiles()) {
    if (open->hostPath == from) open->hostPath = to;
  }
}

// True when a handle has marked the file for deletion: Windows then refuses
// every new open (ERROR_ACCESS_DENIED) until the last handle closes.
bool DeletePending(const std::string& hostPath) {
  for (const KernelObject* open : OpenFiles()) {
    if (open->hostPath == hostPath && open->deletePending) return true;
  }
  return false;
}

bool IsOpenFile(HANDLE file) { return file && OpenFiles().count(file) != 0; }

std::string FolderOf(const std::string& hostPath) { return hostPath.substr(0, hostPath.rfind('/')); }

// Where the handle's own file is now: its name, while that still leads to
// it, else the name it was given in the same folder since (by a rename
// outside this process's calls, which the handle can't follow); "" when it
// is in neither place. A file planted under the old name is never taken.
std::string OwnFilePath(const KernelObject& file) {
  struct stat own {};
  if (::fstat(file.fd, &own) != 0) return "";
  const auto isOwn = [&own](const std::string& path) {
    struct stat entry {};
    return ::lstat(path.c_str(), &entry) == 0 && entry.st_dev == own.st_dev && entry.st_ino == own.st_ino;
  };
  if (isOwn(file.hostPath)) return file.hostPath;
  const std::string folder = FolderOf(file.hostPath);
  std::string found;
  if (DIR* entries = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(entries)) {
      const std::string path = folder + "/" + entry->d_name;
      if (isOwn(path)) {
        found = path;
        break;
      }
    }
    ::closedir(entries);
  }
  return found;
}

// Why a file can't take the name `destination`, as Windows refuses it
// (0: it can): a file there is replaced only when asked, and never a folder
// or a file that is open without delete sharing or loaded as a program.
DWORD ReplaceRefusal(const std::string& sourceHostPath, EntryKind sourceKind, const Target& destination,
                     bool replaceExisting) {
  if (destination.hostPath == sourceHostPath || destination.kind == EntryKind::Missing) return 0;
  if (!replaceExisting) return ERROR_ALREADY_EXISTS;
  if (destination.kind == EntryKind::Folder || sourceKind == EntryKind::Folder) return ERROR_ACCESS_DENIED;
  if (SharingForbids(destination.hostPath, 0, 0) || MappedAsImage(destination.hostPath)) return ERROR_ACCESS_DENIED;
  return 0;
}

}  // namespace

HANDLE CreateFileA(const char* fileName, DWORD desiredAccess, DWORD shareMode, void* /*securityAttributes*/,
                   DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE /*templateFile*/) {
  PLAT_TRACE("CreateFileA",
             .Text(fileName).Hex(desiredAccess).Number(shareMode).Number(creationDisposition).Hex(flagsAndAttributes));
  if (InjectedHere("CreateFileA")) {
    Fail(Faults().error);
    return INVALID_HANDLE_VALUE;
  }
  Target target;
  if (const DWORD error = ResolveTarget(fileName, &target); error != ERROR_SUCCESS) {
    Fail(error);
    return INVALID_HANDLE_VALUE;
  }
  if (target.kind == EntryKind::Folder) {
    Fail(creationDisposition == CREATE_NEW ? ERROR_FILE_EXISTS : ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  const bool exists = target.kind == EntryKind::File;
  int flags = (desiredAccess & GENERIC_WRITE) ? ((desiredAccess & GENERIC_READ) ? O_RDWR : O_WRONLY) : O_RDONLY;
  switch (creationDisposition) {
    case CREATE_NEW:
      if (exists) {
        Fail(ERROR_FILE_EXISTS);
        return INVALID_HANDLE_VALUE;
      }
      flags |= O_CREAT | O_EXCL;
      break;
    case CREATE_ALWAYS:
      flags |= O_CREAT | O_TRUNC;
      break;
    case OPEN_EXISTING:
      if (!exists) {
        Fail(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
      }
      break;
    default:
      Fail(ERROR_INVALID_PARAMETER);
      return INVALID_HANDLE_VALUE;
  }
  if (exists && DeletePending(target.hostPath)) {
    Fail(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  if (exists && SharingForbids(target.hostPath, desiredAccess, shareMode)) {
    Fail(ERROR_SHARING_VIOLATION);
    return INVALID_HANDLE_VALUE;
  }
  // Truncation needs write access on the host even when the caller only reads.
  if ((flags & O_TRUNC) && (flags & O_ACCMODE) == O_RDONLY) flags = (flags & ~O_ACCMODE) | O_RDWR;
  const int fd = ::open(target.hostPath.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) {
    Fail(FromErrno(errno));
    return INVALID_HANDLE_VALUE;
  }
  auto* file = new KernelObject{fd, target.hostPath, desiredAccess, shareMode};
  OpenFiles().insert(file);
  // As Windows: success, but the last error tells that the file was there.
  portable::SetLastError(exists && creationDisposition == CREATE_ALWAYS ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return file;
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD bytesToWrite, DWORD* bytesWritten, void* /*overlapped*/) {
  PLAT_TRACE("WriteFile", .Number(bytesToWrite));
  if (bytesWritten) *bytesWritten = 0;
  const bool injected = InjectedHere("WriteFile");
  if (!IsOpenFile(file)) return Fail(ERROR_INVALID_HANDLE);
  if (!(file->access & GENERIC_WRITE)) return Fail(ERROR_ACCESS_DENIED);
  // An injected failure comes part-way, as a full disk would.
  const DWORD toWrite = injected ? bytesToWrite / 2 : bytesToWrite;
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  DWORD done = 0;
  while (done < toWrite) {
    const ssize_t written = ::write(file->fd, bytes + done, toWrite - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      if (bytesWritten) *bytesWritten = done;
      return Fail(FromErrno(errno));
    }
    done += static_cast<DWORD>(written);
  }
  if (bytesWritten) *bytesWritten = done;
  if (injected) return Fail(Faults().error);
  return kTrue;
}

BOOL FlushFileBuffers(HANDLE file) {
  PLAT_TRACE("FlushFileBuffers");
  if (InjectedHere("FlushFileBuffers")) return Fail(Faults().error);
  if (!IsOpenFile(file)) return Fail(ERROR_INVALID_HANDLE);
  if (::fsync(file->fd) != 0) return Fail(FromErrno(errno));
  return kTrue;
}

BOOL CloseHandle(HANDLE object) {
  PLAT_TRACE("CloseHandle");
  if (!IsOpenFile(object)) return Fail(ERROR_INVALID_HANDLE);
  const bool injected = InjectedHere("CloseHandle");
  OpenFiles().erase(object);
  if (object->deletePending) {
    // The file goes with its last handle.
    KernelObject* other = nullptr;
    for (KernelObject* open : OpenFiles()) {
      if (open->hostPath == object->hostPath) other = open;
    }
    if (other) {
      other->deletePending = true;
    } else if (const std::string path = OwnFilePath(*object); !path.empty()) {
      ::unlink(path.c_str());
    }
  }
  const int result = ::close(object->fd);
  delete object;
  if (injected) return Fail(Faults().error);
  if (result != 0) return Fail(FromErrno(errno));
  return kTrue;
}

BOOL MoveFileExA(const char* existingFileName, const char* newFileName, DWORD flags) {
  PLAT_TRACE("MoveFileExA", .Text(existingFileName).Text(newFileName).Hex(flags));
  if (InjectedHere("MoveFileExA")) return Fail(Faults().error);
  Target source;
  if (const DWORD error = ResolveTarget(existingFileName, &source); error != ERROR_SUCCESS) return Fail(error);
  if (flags & MOVEFILE_DELAY_UNTIL_REBOOT) {
    // Only recorded: the restart carries it out (PendingFileRenameOperations).
    PendingRenames().push_back(portable::PendingRename{existingFileName, newFileName ? newFileName : ""});
    return kTrue;
  }
  if (source.kind == EntryKind::Missing) return Fail(ERROR_FILE_NOT_FOUND);
  Target destination;
  if (const DWORD error = ResolveTarget(newFileName, &destination); error != ERROR_SUCCESS) return Fail(error);
  if (SharingForbids(source.hostPath, 0, 0)) return Fail(ERROR_SHARING_VIOLATION);
  if (const DWORD error =
          ReplaceRefusal(source.hostPath, source.kind, destination, (flags & MOVEFILE_REPLACE_EXISTING) != 0)) {
    return Fail(error);
  }
  if (std::rename(source.hostPath.c_str(), destination.hostPath.c_str()) != 0) return Fail(FromErrno(errno));
  FollowRename(source.hostPath, destination.hostPath);
  if (flags & MOVEFILE_WRITE_THROUGH) {
    // The rename reaches the disk before the call returns.
    const int folder = ::open(FolderOf(destination.hostPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
      ::fsync(folder);
      ::close(folder);
    }
  }
  return kTrue;
}

BOOL DeleteFileA(const char* fileName) {
  PLAT_TRACE("DeleteFileA", .Text(fileName));
  if (InjectedHere("DeleteFileA")) return Fail(Faults().error);
  Target target;
  if (const DWORD error = ResolveTarget(fileName, &target); error != ERROR_SUCCESS) return Fail(error);
  if (target.kind == EntryKind::Missing) return Fail(ERROR_FILE_NOT_FOUND);
  if (target.kind == EntryKind::Folder) return Fail(ERROR_ACCESS_DENIED);
  if (SharingForbids(target.hostPath, 0, 0)) return Fail(ERROR_SHARING_VIOLATION);
  if (MappedAsImage(target.hostPath)) return Fail(ERROR_ACCESS_DENIED);
  if (::unlink(target.hostPath.c_str()) != 0) return Fail(FromErrno(errno));
  return kTrue;
}

BOOL RenameFileByHandle(HANDLE file, const char* newFileName, BOOL replaceIfExists) {
  PLAT_TRACE("SetFileInformationByHandle", .Text("FileRenameInfo").Text(newFileName).Number(replaceIfExists));
  if (InjectedHere("RenameFileByHandle")) return Fail(Faults().error);
  if (!IsOpenFile(file)) return Fail(ERROR_INVALID_HANDLE);
  if (!(file->access & DELETE)) return Fail(ERROR_ACCESS_DENIED);
  Target destination;
  if (const DWORD error = ResolveTarget(newFileName, &destination); error != ERROR_SUCCESS) return Fail(error);
  const std::string source = OwnFilePath(*file);
  if (source.empty()) return Fail(ERROR_FILE_NOT_FOUND);
  if (const DWORD error = ReplaceRefusal(source, EntryKind::File, destination, replaceIfExists != kFalse)) {
    return Fail(error);
  }
  if (std::rename(source.c_str(), destination.hostPath.c_str()) != 0) return Fail(FromErrno(errno));
  FollowRename(file->hostPath, destination.hostPath);
  return kTrue;
}

BOOL DeleteFileByHandle(HANDLE file) {
  PLAT_TRACE("SetFileInformationByHandle", .Text("FileDispositionInfo"));
  if (InjectedHere("DeleteFileByHandle")) return Fail(Faults().error);
  if (!IsOpenFile(file)) return Fail(ERROR_INVALID_HANDLE);
  if (!(file->access & DELETE) || MappedAsImage(file->hostPath)) return Fail(ERROR_ACCESS_DENIED);
  file->deletePending = true;
  return kTrue;
}

DWORD GetFileAttributesA(const char* fileName) {
  PLAT_TRACE("GetFileAttributesA", .Text(fileName));
  Target target;
  if (const DWORD error = ResolveTarget(fileName, &target); error != ERROR_SUCCESS) {
    Fail(error);
    return INVALID_FILE_ATTRIBUTES;
  }
  switch (target.kind) {
    case EntryKind::Missing: Fail(ERROR_FILE_NOT_FOUND); return INVALID_FILE_ATTRIBUTES;
    case EntryKind::Folder: return FILE_ATTRIBUTE_DIRECTORY;
    case EntryKind::File: break;
  }
  // Read-only is the host's write permission (as root, never).
  return ::access(target.hostPath.c_str(), W_OK) == 0 ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
}

namespace portable {

void InjectFileFailures(std::vector<unsigned> failAt, DWORD error) {
  Faults() = FaultPlan{0, std::move(failAt), error, {}, 0, {}, false};
}

void BeforeFileOperation(unsigned number, std::function<void()> action) {
  Faults().actionAt = number;
  Faults().action = std::move(action);
}

unsigned FileOperationCount() { return Faults().count; }

std::vector<std::string> InjectedFailures() { return Faults().failed; }

bool MapAsImage(HANDLE file) {
  if (!IsOpenFile(file)) return false;
  file->image = true;
  return true;
}

std::vector<PendingRename> RecordedPendingRenames() { return PendingRenames(); }

}  // namespace portable
}  // namespace plat
