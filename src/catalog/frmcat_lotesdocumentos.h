#pragma once
#include "catalog/frmcat_lotesdocumentos_logica.h"
#include "db/statement.h"
#include "platform/clienteftp.h"
#include "ui/ventana.h"
#include "ui/ventanadatos.h"
#include "ui/ventanalista.h"

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;

namespace ui {
class CajaFecha;
}

// The documents of one batch or one article: listed with their web address, opened by double-click,
// added, changed and deleted with the right X05. Every return to it reads them again.
class frmCat_LotesDocumentos : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        LotesDocumentos::Propietario propietario = LotesDocumentos::Propietario::Lote;
        QString clave;       // the batch's id or the article's code
        QString titulo = {};   // the caption ("Documentos" when none)
    };
    static frmCat_LotesDocumentos* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_LotesDocumentos(const Apertura& apertura);

    // Reloads the grid.
    void GetDataDocs();
    // The toolbar's keys: "N", "M", "E", "T", "S".
    void Accion(const QString& clave);

    LotesDocumentos::Propietario propietario() const { return apertura_.propietario; }
    const QString& clave() const { return apertura_.clave; }

protected:
    void alAbrir() override;
    void alReactivar() override;

private:
    bool configurada();

    Apertura apertura_;
    ui::Lista<LotesDocumentos::Documento, ui::VistaTabla> vsData_;
};

// "Detalle del Documento": a new document (its file uploaded first) or a change of one. A save announces
// the document (`grabado`) and closes.
class frmCat_LotesDocumentosData : public ui::VentanaDatos {
    Q_OBJECT
public:
    struct Apertura {
        bool nuevo = true;
        LotesDocumentos::Propietario propietario = LotesDocumentos::Propietario::Lote;
        QString clave;
        qint64 idDocumento = 0;
    };
    static frmCat_LotesDocumentosData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_LotesDocumentosData(const Apertura& apertura);
    void Grabar();

protected:
    void alAbrir() override;

private:
    void cargar();
    void examinar();

    Apertura apertura_;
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
};

// "Tipos de Documentos" of one owner kind.
class frmCat_LotesDocumentosTipos : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        LotesDocumentos::Propietario propietario = LotesDocumentos::Propietario::Lote;
    };
    static frmCat_LotesDocumentosTipos* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_LotesDocumentosTipos(const Apertura& apertura);
    void Llenar();
    void Accion(const QString& clave);

protected:
    void alAbrir() override { Llenar(); }

private:
    Apertura apertura_;
    ui::Lista<LotesDocumentos::Tipo, ui::VistaTabla> lvData_;
};
