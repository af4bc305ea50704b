// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>

namespace toolkit {

// A failed file operation. Handlers do not check for errors; the error travels to the
// handler boundary, which shows it in the error box and ends the handler there.
class FileError : public std::exception {
public:
    enum class Kind { Open, Create };

    FileError(Kind kind, const QString& fileName)
        : kind_(kind),
          fileName_(fileName),
          message_((kind == Kind::Open ? QStringLiteral("Cannot open file %1")
                                       : QStringLiteral("Cannot create file %1"))
                       .arg(fileName)),
          what_(message_.toLocal8Bit()) {}

    static FileError Open(const QString& name) { return {Kind::Open, name}; }
    static FileError Create(const QString& name) { return {Kind::Create, name}; }

    Kind kind() const { return kind_; }
    const QString& fileName() const { return fileName_; }
    // "Cannot open file lottnum.txt", without the full stop the error box adds.
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    Kind kind_;
    QString fileName_;
    QString message_;
    QByteArray what_;
};

}  // namespace toolkit
