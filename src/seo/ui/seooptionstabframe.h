#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace seo {

// The general options: which service with its key, the five folders and the two switches.
class TSEOOptionsTabFrame : public QWidget {
    Q_OBJECT

public:
    explicit TSEOOptionsTabFrame(QWidget *parent = nullptr);

    // Fills the controls from the data module's options.
    void OptionsToControls();
    // The service, key and switches into the data module (memory only); the folders written
    // at once. A key kept for one service is not taken over for another without asking.
    void ControlsToOptions();

    // "Produkcija", "Demo", "Sopstvena adresa", with the address beside it.
    QComboBox *ServiceCB;
    QLineEdit *ServiceUrlE;
    // Masked; ShowApiKeyB shows it while checked.
    QLineEdit *ApiKeyE;
    QPushButton *ShowApiKeyB;
    QLineEdit *GenXMLFilesDirectoryE;
    QLineEdit *PDFFilesDirectoryE;
    QLineEdit *SignedXMLDirectoryE;
    QLineEdit *SignatureDirectoryE;
    QLineEdit *EmbededFilesDirectoryE;
    QCheckBox *saveGenXMLFileCB;
    QCheckBox *carrierStatusCB;

    // Each folder in use (the generated-XML folder only while it is saved) exists or is made
    // now, and can be written; otherwise the user is told which folder, its edit takes the
    // focus, and the answer is false.
    bool CheckFolders();
    // The service's address is an address and the key is given, for the service it was saved
    // for or confirmed for the one chosen now; otherwise the user is told which field and why,
    // it takes the focus, and the answer is false. Nothing is saved then.
    bool CheckService();

    // The "Pronađi..." button beside a folder edit.
    QPushButton *BrowseButton(const QLineEdit *edit) const;

private:
    struct Folder {
        QLineEdit *Edit = nullptr;
        int Source = 0;
        QPushButton *Browse = nullptr;
        QString Caption;
    };

    void saveGenXMLFileCBClick();
    void ServiceCBChange();
    void Browse(QLineEdit *edit);

    // The folder edits with their folder sources and browse buttons.
    std::array<Folder, 5> m_folders{};
    // The own address typed, kept while another service is shown.
    QString m_ownUrl;
};

// The general options frame shown in the host's options dialog while it is open, or nullptr;
// the snap-in sets and clears it.
TSEOOptionsTabFrame *&OptionTab();

} // namespace seo
