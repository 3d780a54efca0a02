// The packages that tools/build_package.sh made for the package tests
// (CREDITS_PACKAGE_FOLDER), found by name, read and unpacked.
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <string>

// The one file of the package folder whose name matches `pattern`, or
// nothing.
QString madeFile(const QString& pattern);

// The binary package `name` (credits, credits-render) and its debugging
// symbols' package.
QString binaryPackage(const QString& name);
QString debugPackage(const QString& name);
QString changesFile();
QString sourceDescription();  // the .dsc

QByteArray bytesOf(const QString& path);

// One line each, in order, for a readable difference.
std::string listed(const QSet<QString>& names);

// Unpacks a .deb into `root`, or the source package into `folder` (which
// dpkg-source makes), adding a failure when it cannot.
bool unpackBinary(const QString& deb, const QString& root);
bool unpackSource(const QString& folder);

// Every file under `folder`, as a path relative to it.
QSet<QString> filesUnder(const QString& folder);
