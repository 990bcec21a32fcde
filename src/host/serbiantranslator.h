#pragma once

#include <QTranslator>

namespace host {

// Serbian (Latin) texts of Qt's own dialogs and menus: button boxes and message boxes, the
// folder and file dialogs, the edit menus of text fields. Qt ships no Serbian texts for these,
// so the program carries its own; a text without one stays as Qt wrote it.
class SerbianTranslator : public QTranslator {
    Q_OBJECT

public:
    explicit SerbianTranslator(QObject *parent = nullptr);

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override;
};

} // namespace host
