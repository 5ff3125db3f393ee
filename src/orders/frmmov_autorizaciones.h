#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QStringList>
#include <optional>

class QTreeWidget;

// The approvers' queues: a list rebuilt from the server every time the user comes back to it, whose
// chosen entry opens its detail view. While the detail is open the queue is disabled, so the entry it
// reads cannot change under it. Esc anywhere on the queue closes it.
class ColaAutorizaciones : public ui::Ventana {
    Q_OBJECT
public:
    struct Clave {
        QString serie;   // the entry's own text (empty for a quotation)
        int numero = 0;
    };

    // The selected entry; nothing on an empty list.
    std::optional<Clave> Seleccionado() const;
    void Refrescar();
    // Opens the detail view of the selected entry; an empty list does nothing.
    void AbrirDetalle();

protected:
    ColaAutorizaciones(const char* nombre, const QString& titulo, const QStringList& columnas, const QString& detalle);
    // Fills the list; false when the statement failed (the list is then left as it was).
    virtual bool Cargar(QTreeWidget* lista) = 0;
    void showEvent(QShowEvent* event) override;
    void alReactivar() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // The quotation queue does not see Esc pressed in its list or button.
    bool previsualizaTeclas_ = true;

private:
    QTreeWidget* lvData_ = nullptr;
    QString detalle_;
};

// "Autorizacion de Pedidos" (VM1): the orders waiting for their prices to be approved.
class frmMov_AutorizacionesPre : public ColaAutorizaciones {
    Q_OBJECT
public:
    explicit frmMov_AutorizacionesPre(const shell::ArgumentosVentana& argumentos = {});
    void CargarPedidos() { Refrescar(); }

protected:
    bool Cargar(QTreeWidget* lista) override;
};

// "Autorizacion de Pedidos" (VM2): the orders waiting for their credit to be approved.
class frmMov_AutorizacionesCre : public ColaAutorizaciones {
    Q_OBJECT
public:
    explicit frmMov_AutorizacionesCre(const shell::ArgumentosVentana& argumentos = {});
    void CargarPedidos() { Refrescar(); }

protected:
    bool Cargar(QTreeWidget* lista) override;
};

// "Autorizacion de Cotizaciones" (VM20, installation 23): the telemarketing quotations waiting for
// approval; the entry's text is the quotation number.
class frmMov_AutorizacionesCot : public ColaAutorizaciones {
    Q_OBJECT
public:
    explicit frmMov_AutorizacionesCot(const shell::ArgumentosVentana& argumentos = {});
    void CargarCotizaciones() { Refrescar(); }

protected:
    bool Cargar(QTreeWidget* lista) override;
};
