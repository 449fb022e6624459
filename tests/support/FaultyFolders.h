#pragma once
// Folders on which saving fails the way real disks fail, for tests on Linux.
//   TmpfsFolder:    a small tmpfs of its own, that fills up or is switched to read-only. Mounting
//                   needs root (CAP_SYS_ADMIN); without it Mounted() is false.
//   ReadOnlyFolder: a folder that takes no new files: a read-only tmpfs for root, whom permissions
//                   do not stop, else a folder without write permission.
#ifndef _WIN32
#include <sys/mount.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

namespace jurex::test {

class TmpfsFolder {
 public:
  explicit TmpfsFolder(std::size_t bytes) {
    if (!m_dir.isValid()) return;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    m_mounted = mount("tmpfs", Path().c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~TmpfsFolder() {
    if (m_mounted) umount2(Path().c_str(), MNT_DETACH);
  }
  TmpfsFolder(const TmpfsFolder&) = delete;
  TmpfsFolder& operator=(const TmpfsFolder&) = delete;

  bool Mounted() const { return m_mounted; }
  std::string Path() const { return m_dir.path().toStdString(); }
  bool SetReadOnly(bool readOnly) {
    return mount(nullptr, Path().c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
  }

 private:
  QTemporaryDir m_dir;
  bool m_mounted = false;
};

class ReadOnlyFolder {
 public:
  ReadOnlyFolder() {
    if (geteuid() != 0) {
      m_plain = std::make_unique<QTemporaryDir>();
      return;
    }
    m_tmpfs = std::make_unique<TmpfsFolder>(1 << 20);
    if (!m_tmpfs->Mounted()) m_tmpfs.reset();
  }
  ~ReadOnlyFolder() { SetReadOnly(false); }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  // False for root where no tmpfs can be mounted: the test has to skip.
  bool Available() const { return m_plain || m_tmpfs; }
  std::string Path() const { return m_tmpfs ? m_tmpfs->Path() : m_plain->path().toStdString(); }
  // The system's reason for a file that cannot be created here.
  std::string Reason() const { return m_tmpfs ? "Read-only file system" : "Permission denied"; }
  bool SetReadOnly(bool readOnly) {
    if (m_tmpfs) return m_tmpfs->SetReadOnly(readOnly);
    if (!m_plain) return false;
    const QFileDevice::Permissions read = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    return QFile::setPermissions(m_plain->path(), readOnly ? read : read | QFileDevice::WriteOwner);
  }

 private:
  std::unique_ptr<QTemporaryDir> m_plain;
  std::unique_ptr<TmpfsFolder> m_tmpfs;
};

}  // namespace jurex::test
#endif
