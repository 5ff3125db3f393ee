#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// What the electronic-document debug window decides, apart from the window.
namespace zJSONLogica {

// Secrets replaced by "********", the rest of the text untouched: values of JSON members, XML
// elements (CDATA too), XML attributes, header lines and address parameters named like passwords,
// keys or tokens, and Bearer and Basic credentials.
QString OcultarSecretos(const QString& texto);
// The reference as a file name inside the chosen folder: no separators, no control characters, no
// leading dots, never "" (then "documento").
QString NombreArchivo(const QString& referencia);
// The three files: "<name>.xml", "<name>-JsonE.json", "<name>-JsonR.json", each the text and CR LF
// in Windows-1252, each replacing an older one. A file that cannot be written is skipped silently and
// the next one is still tried; answers how many were written.
int GrabarArchivos(const QString& carpeta, const QString& referencia, const QString& xml, const QString& jsonE,
                   const QString& jsonR);

}  // namespace zJSONLogica

// The electronic-document debug window "FEL GT": the document's XML, the JSON sent and the JSON
// received, for reading and saving. One instance; a later document replaces the texts.
class zJSON : public QWidget {
    Q_OBJECT
public:
    // The open window, created on first use.
    static zJSON* instancia();

    // Fills the window (secrets masked) and shows it on the given tab (0 XML, 1 sent, 2 received).
    void mostrarDocumento(const QString& referencia, const QString& xml, const QString& jsonEnviado,
                          const QString& jsonRecibido, int pestana = 0);
    void setReferencia(const QString& referencia);
    void setXml(const QString& xml);
    void setJsonEnviado(const QString& json);
    void setJsonRecibido(const QString& json);

    // The folder chooser of "Grabar Archivos"; tests put a stand-in here. Nothing = cancelled.
    std::function<std::optional<QString>()> elegirCarpeta;

public slots:
    void cGrabar_Click();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    explicit zJSON(QWidget* parent = nullptr);
    void construir();
    int twipsAPixeles(int twips) const;

    QLabel* Referencia = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QPlainTextEdit* txtXML = nullptr;
    QPlainTextEdit* jsonE = nullptr;
    QPlainTextEdit* jsonR = nullptr;
    QPushButton* cGrabar = nullptr;
    static QPointer<zJSON> abierta_;
};
