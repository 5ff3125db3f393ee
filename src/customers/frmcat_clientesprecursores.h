#pragma once
#include "ui/ventanadatos.h"

#include <QPointer>
#include <memory>

class QCheckBox;
class QLineEdit;
class QTabWidget;

namespace ui {
class CajaFecha;
class Grilla;
}  // namespace ui
namespace www {
class ClienteFtp;
}

// "Control de Venta de Precursores" of one customer (its code in the Tag, its name in `Cliente`): the
// authorization, the supporting documents on the store and the quotas of controlled articles.
class frmCat_ClientesPrecursores : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString idCliente;
        QString cliente;
    };
    static frmCat_ClientesPrecursores* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ClientesPrecursores(const Apertura& apertura);

    void Grabar();
    void CargarDocumentos();
    void CargarArticulos();
    void NuevoDoc();
    void EliminarDoc();
    void AbrirDocumento(int fila);
    void NuevoArt();
    void ModiArt();
    void EliminaArt();

protected:
    void alAbrir() override { cargarAutorizacion(); }
    void alReactivar() override;

private:
    void cargarAutorizacion();

    QTabWidget* tabs_;
    QLineEdit* rep_;
    ui::CajaFecha* vence_;
    QCheckBox* estado_;
    ui::Auditoria* auditoria_;
    ui::Grilla* vsDocumentos_;
    ui::Grilla* vsArticulos_;
};

// "Documentos Cliente": one document of the customer in the Tag, uploaded to the store, then
// registered; the new document's number goes to grabado.
class frmCat_ClientesPrecursoresDocumentos : public ui::VentanaDatos {
    Q_OBJECT
public:
    struct Apertura {
        QString idCliente;
    };
    static frmCat_ClientesPrecursoresDocumentos* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ClientesPrecursoresDocumentos(const Apertura& apertura);
    ~frmCat_ClientesPrecursoresDocumentos() override;

    void Grabar();
    // The path the file chooser gave (the chooser itself is the shared one).
    void ElegirDocumento(const QString& ruta);

private:
    QLineEdit* descripcion_;
    QLineEdit* ruta_;
    ui::CajaFecha* vence_;
    std::unique_ptr<www::ClienteFtp> ftp_;
};
