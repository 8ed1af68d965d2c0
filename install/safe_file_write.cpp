#include "install/safe_file_write.h"

#include <cstdio>
#include <cstring>

#include "install/resource_decision.h"
#include "install/set_aside.h"
#include "platform/file_writing.h"
#include "platform/handle.h"
#include "platform/scoped_handle.h"

namespace install {
namespace {

// Temporary names ~inst0000.tmp, ~inst0001.tmp, ... are tried in turn until
// one doesn't exist yet (one left by another program is never touched).
constexpr int kTemporaryNameAttempts = 100;
// Large resources are written in pieces the DWORD counts handle easily.
constexpr plat::DWORD kWriteChunk = 1u << 20;

bool TemporaryPath(const char* folder, int number, char (&path)[kTargetPathSize]) {
  const int length = std::snprintf(path, sizeof path, "%s~inst%04x.tmp", folder, static_cast<unsigned>(number));
  return length > 0 && static_cast<std::size_t>(length) < sizeof path;
}

SafeWriteResult Failed(const char* step, plat::Status error) {
  SafeWriteResult result;
  result.failedStep = step;
  result.error = error != 0 ? error : plat::ERROR_WRITE_FAULT;
  return result;
}

// Creates a temporary file that didn't exist before (never one of the
// folder's own files). Its handle stays open until the file has its final
// name or is deleted, and shares nothing: no other program can open,
// rename or delete it meanwhile, and the rename and the deletion go through
// the handle, so they reach this file whatever its name leads to by then.
plat::HANDLE CreateTemporary(const char* folder, char (&path)[kTargetPathSize], plat::Status* error) {
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    if (!TemporaryPath(folder, attempt, path)) {
      *error = plat::ERROR_FILENAME_EXCED_RANGE;
      return plat::INVALID_HANDLE_VALUE;
    }
    plat::HANDLE file = plat::CreateFileA(path, plat::GENERIC_WRITE | plat::DELETE, 0, nullptr, plat::CREATE_NEW,
                                          plat::FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != plat::INVALID_HANDLE_VALUE) return file;
    *error = static_cast<plat::Status>(plat::GetLastError());
    if (*error != plat::ERROR_FILE_EXISTS && *error != plat::ERROR_ALREADY_EXISTS) break;
  }
  return plat::INVALID_HANDLE_VALUE;
}

// Writes every byte; false at the first failing or short write.
bool WriteAll(plat::HANDLE file, const plat::BYTE* bytes, plat::DWORD size, plat::Status* error) {
  plat::DWORD done = 0;
  while (done < size) {
    const plat::DWORD chunk = size - done < kWriteChunk ? size - done : kWriteChunk;
    plat::DWORD written = 0;
    if (!plat::WriteFile(file, bytes + done, chunk, &written, nullptr)) {
      *error = static_cast<plat::Status>(plat::GetLastError());
      return false;
    }
    if (written != chunk) {
      *error = plat::ERROR_WRITE_FAULT;
      return false;
    }
    done += written;
  }
  return true;
}

// After a failure: the temporary file goes through its handle, as it is
// closed, and the result says so if it can't.
void RemoveTemporary(plat::ScopedHandle& file, const char* path, SafeWriteResult* result) {
  if (!plat::DeleteFileByHandle(file.Get())) {
    result->temporaryLeft = path;
    result->removeError = static_cast<plat::Status>(plat::GetLastError());
  }
  file.Close();
}

// The temporary file takes the target's name, replacing a file there.
bool TakeTargetName(plat::HANDLE file, const char* targetPath) {
  return plat::RenameFileByHandle(file, targetPath, plat::kTrue) != plat::kFalse;
}

// The target is in use: it makes way by being set aside, and the temporary
// file takes its name. Any step failing leaves the old file under its name.
const char* ReplaceInUse(plat::HANDLE file, const char* targetPath, SafeWriteResult* result, plat::Status* error) {
  const SetAsideResult aside = SetAsideUntilRestart(targetPath);
  // Held so that it can't even be renamed: plainly not replaceable, with the
  // replace's own error.
  if (aside.renameRefused) {
    result->heldByAnotherProgram = true;
    return "cannot replace the file";
  }
  if (!aside.done) {
    *error = aside.error;
    result->oldFileLeftAt = aside.asidePath;
    result->putBackError = aside.putBackError;
    return aside.failedStep;
  }
  if (TakeTargetName(file, targetPath)) {
    result->oldFileSetAside = aside.asidePath;
    return nullptr;
  }
  *error = static_cast<plat::Status>(plat::GetLastError());
  // Back under its own name the pending deletion (of the set-aside name) no
  // longer reaches it; should even that fail, the outcome says where it is.
  if (!PutBack(aside.asidePath, targetPath, &result->putBackError)) result->oldFileLeftAt = aside.asidePath;
  return "cannot replace the file";
}

}  // namespace

SafeWriteResult WriteFileSafely(const char* folder, const char* targetPath, const plat::BYTE* bytes,
                                plat::DWORD size) {
  char temporary[kTargetPathSize];
  plat::Status error = 0;
  plat::ScopedHandle file(CreateTemporary(folder, temporary, &error));
  if (!file) return Failed("cannot create a temporary file", error);

  const char* failedStep = nullptr;
  bool replaceRefused = false;
  if (!WriteAll(file.Get(), bytes, size, &error)) {
    failedStep = "write failed";
  } else if (!plat::FlushFileBuffers(file.Get())) {
    failedStep = "flush failed";
    error = static_cast<plat::Status>(plat::GetLastError());
  } else if (!TakeTargetName(file.Get(), targetPath)) {
    failedStep = "cannot replace the file";
    error = static_cast<plat::Status>(plat::GetLastError());
    replaceRefused = true;
  }
  SafeWriteResult result;
  if (replaceRefused && IsInUseError(error) && IsPlainFile(targetPath)) {
    failedStep = ReplaceInUse(file.Get(), targetPath, &result, &error);
  }
  if (failedStep) {
    const SafeWriteResult failed = Failed(failedStep, error);
    result.failedStep = failed.failedStep;
    result.error = failed.error;
    RemoveTemporary(file, temporary, &result);
    return result;
  }
  // The bytes were flushed before the file took its name: closing the
  // handle now can neither add to nor take from what is written.
  file.Close();
  result.written = true;
  return result;
}

}  // namespace install
