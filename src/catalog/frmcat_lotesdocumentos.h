#pragma once
#include "catalog/frmcat_lotesdocumentos_logica.h"
#include "db/statement.h"
#include "platform/clienteftp.h"
#include "shell/registro.h"
#include "ui/ventana.h"

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QTableWidget;

namespace ui {
class CajaFecha;
class ColumnaMarca;
}  // namespace ui

// The documents of one batch (IdOpcionDoc 1, its id in the Tag) or one article (2, its code): listed with
// their web address, opened by double-click, added, changed and deleted with the right X05.
class frmCat_LotesDocumentos : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_LotesDocumentos(const shell::ArgumentosVentana& argumentos = {});

    // Reloads the grid.
    void GetDataDocs();
    // The toolbar's keys: "N", "M", "E", "T", "S".
    void Accion(const QString& clave);

    LotesDocumentos::Propietario propietario() const { return propietario_; }
    const QString& clave() const { return clave_; }

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override;

private:
    bool configurada();
    void alMarcar(int fila, bool marcada);
    QString celda(int fila, const QString& titulo) const;

    LotesDocumentos::Propietario propietario_;
    QString clave_;
    QTableWidget* vsData_;
    ui::ColumnaMarca* marca_;
    bool abierta_ = false;
};

// "Detalle del Documento": a new document (its file uploaded first) or a change of one (the Tag holds its id).
class frmCat_LotesDocumentosData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_LotesDocumentosData(const shell::ArgumentosVentana& argumentos = {});
    void Grabar();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cargar();
    void examinar();

    LotesDocumentos::Propietario propietario_;
    QString clave_;
    bool nuevo_;
    QPointer<QWidget> origen_;
    QComboBox* tipo_;
    QComboBox* tipoArticulo_;
    QComboBox* proveedor_;
    QLineEdit* descripcion_;
    QLineEdit* origenArchivo_;
    ui::CajaFecha* vence_;
    QPlainTextEdit* notas_;
    QProgressBar* carga_;
    QLabel* generado_;
    QLabel* modificado_;
    std::unique_ptr<www::ClienteFtp> ftp_;
    // The record the central took but the main database refused: the next save writes only it.
    std::optional<db::Statement> soloCentral_;
    bool abierta_ = false;
};

// "Tipos de Documentos" of one owner kind.
class frmCat_LotesDocumentosTipos : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_LotesDocumentosTipos(const shell::ArgumentosVentana& argumentos = {});
    void Llenar();
    void Accion(const QString& clave);

protected:
    void showEvent(QShowEvent* event) override;

private:
    int opcion_;
    QTableWidget* lvData_;
    bool abierta_ = false;
};
