#pragma once
#include <QByteArray>
#include <QString>
#include <QTcpServer>

// Serves the files under a folder over plain HTTP GET, as the document store's web host does. A file
// that is not there answers 404; beside a file, a marker "<name>.cortar" makes its answer stop half way
// (the connection closes before the length the headers announced). With `generar`, a PDF that is
// missing is made on the spot, naming what was asked for (the demo's documents).
class ServidorDocumentos : public QTcpServer {
public:
    ServidorDocumentos(QString raiz, bool generar) : raiz_(std::move(raiz)), generar_(generar) {}

    // A one-page PDF with a line of text, small and valid.
    static QByteArray pdfMinimo(const QString& texto);

protected:
    void incomingConnection(qintptr socket) override;

private:
    QByteArray responder(const QByteArray& solicitud, bool& cortar) const;

    QString raiz_;
    bool generar_;
};
