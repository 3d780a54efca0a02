/*
 * Works out how a name will look once each UTF-16 code unit has gone through the Windows-1251 code
 * page, and puts the differences into sentences. nameLosses fills one record from the name and its
 * position: the lengths first, then a walk that builds the drawn text and collects the characters
 * that change. lossDescriptions words that record and measures nothing again.
 */
#include "scene/name_losses.h"

#include <algorithm>

#include "platform/win/code_page.h"

namespace {

// What the glyph list of a code unit's code draws.
QString drawnUnit(char16_t unit) {
  const auto character = win::ansiCodeToUnicode(static_cast<win::BYTE>(win::ansiCode(unit)));
  if (!character) return QStringLiteral("?");
  return QString::fromUcs4(&*character, 1);
}

void noteLost(std::vector<LostCharacter>& lost, char32_t character, const QString& drawnAs) {
  const bool known =
      std::any_of(lost.begin(), lost.end(), [&](const LostCharacter& seen) { return seen.character == character; });
  if (!known) lost.push_back({character, drawnAs});
}

// A pair of surrogates is one character, drawn unit by unit.
void findLostCharacters(const QString& name, NameLosses& losses) {
  for (qsizetype k = 0; k < name.size(); ++k) {
    const QChar unit = name.at(k);
    // The bound is tested before the next unit is read, so a high surrogate that ends the name
    // counts as a lone unit.
    const bool pair = unit.isHighSurrogate() && k + 1 < name.size() && name.at(k + 1).isLowSurrogate();
    const char32_t character = pair ? QChar::surrogateToUcs4(unit, name.at(k + 1)) : unit.unicode();
    QString drawn = drawnUnit(unit.unicode());
    // Stepping k here uses up the low half; otherwise the loop would meet it again as a lone
    // surrogate.
    if (pair) drawn += drawnUnit(name.at(++k).unicode());
    losses.drawnAs += drawn;
    if (drawn != QString::fromUcs4(&character, 1)) noteLost(losses.characters, character, drawn);
  }
}

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Padded to four digits but never cut: 0x44F gives U+044F, 0x1F600 gives U+1F600.
QString codePoint(char32_t character) {
  return QStringLiteral("U+") + QString::number(character, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

QString lostCharacterText(const LostCharacter& lost) {
  // Half a pair has no form of its own to show, so only its code point is given.
  const bool surrogate = lost.character >= 0xD800 && lost.character <= 0xDFFF;
  const QString shown = surrogate ? QString() : quoted(QString::fromUcs4(&lost.character, 1)) + QLatin1Char(' ');
  QString text = shown + QLatin1Char('(') + codePoint(lost.character) + QStringLiteral("), drawn as ") +
                 quoted(lost.drawnAs);
  if (lost.drawnAs.size() == 2) text += QStringLiteral(" (one \"?\" for each of its two UTF-16 code units)");
  return text;
}

// Joined with + rather than arg(), so a name that itself contains %1 comes out unchanged.
QString charactersText(const NameLosses& losses) {
  QStringList each;
  for (const LostCharacter& lost : losses.characters) each << lostCharacterText(lost);
  return quoted(losses.name) + QStringLiteral(" is drawn as ") + quoted(losses.drawnAs) +
         QStringLiteral(": Windows-1251 has no ") + each.join(QStringLiteral("; no "));
}

QString lengthText(const NameLosses& losses) {
  const QString bouncing = losses.nameTooLong
                               ? QStringLiteral("nor is the bouncing name, %1 characters long").arg(losses.name.size())
                               : QStringLiteral("the bouncing name alone is drawn");
  return QStringLiteral("its credit line, %1 and the name, is %2 characters long, and a line of more than %3 "
                        "characters is not drawn; %4")
      .arg(quoted(losses.prefix))
      .arg(losses.lineLength)
      .arg(kMostDrawnCharacters)
      .arg(bouncing);
}

}  // namespace

NameLosses nameLosses(const QString& name, qsizetype position) {
  NameLosses losses;
  losses.name = name;
  losses.prefix = creditLinePrefix(position);
  losses.lineLength = losses.prefix.size() + name.size();
  // A line of exactly the limit still fits; one code unit more does not.
  losses.lineTooLong = losses.lineLength > kMostDrawnCharacters;
  losses.nameTooLong = name.size() > kMostDrawnCharacters;
  findLostCharacters(name, losses);
  return losses;
}

QStringList lossDescriptions(const NameLosses& losses) {
  QStringList descriptions;
  if (!losses.characters.empty()) descriptions << charactersText(losses);
  // The prefix can only add length, so a name over the limit puts its line over it too, and this
  // test covers nameTooLong as well.
  if (losses.lineTooLong) descriptions << lengthText(losses);
  return descriptions;
}
