#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace seo {

// The general options: the service key, the five folders and the two switches.
class TSEOOptionsTabFrame : public QWidget {
    Q_OBJECT

public:
    explicit TSEOOptionsTabFrame(QWidget *parent = nullptr);

    // Fills the controls from the data module's options.
    void OptionsToControls();
    // The key and switches into the data module (memory only); the folders written at once.
    void ControlsToOptions();

    QLineEdit *ApiKeyE;
    QLineEdit *GenXMLFilesDirectoryE;
    QLineEdit *PDFFilesDirectoryE;
    QLineEdit *SignedXMLDirectoryE;
    QLineEdit *SignatureDirectoryE;
    QLineEdit *EmbededFilesDirectoryE;
    QCheckBox *saveGenXMLFileCB;
    QCheckBox *carrierStatusCB;

    // The "Pronađi..." button beside a folder edit.
    QPushButton *BrowseButton(const QLineEdit *edit) const;

private:
    struct Folder {
        QLineEdit *Edit = nullptr;
        int Source = 0;
        QPushButton *Browse = nullptr;
    };

    void saveGenXMLFileCBClick();
    void Browse(QLineEdit *edit);

    // The folder edits with their folder sources and browse buttons.
    std::array<Folder, 5> m_folders{};
};

} // namespace seo
