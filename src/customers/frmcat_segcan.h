#pragma once
#include "customers/frmcat_segcan_logica.h"
#include "shell/registro.h"
#include "ui/ventanadatos.h"
#include "ui/ventanalista.h"

class QLineEdit;

// The list of sales channels (Tag "C", menu VC12) or market segments (Tag "S", VC13); the menu gives
// its caption. It lists when it first shows and again after each save of its data window.
class frmCat_SegCanCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_SegCanCon(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Nuevo();
    void Modificar();
    void Eliminar();
    void Llenar();

protected:
    void alAbrir() override { Llenar(); }

private:
    void abrirDatos(bool nuevo, qint64 id);
    ui::Lista<frmCat_SegCanLogica::Registro, ui::VistaTabla> vsData_;
};

// Creates or changes one channel or segment of the catalog its Tag names, under the list's caption.
// A save the server accepts emits grabado and closes.
class frmCat_SegCanDat : public ui::VentanaDatos {
    Q_OBJECT
public:
    struct Apertura {
        QString tag;       // "C" or "S"
        bool nuevo = false;
        qint64 id = 0;     // the record changed
        QString caption;
    };
    static frmCat_SegCanDat* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_SegCanDat(const Apertura& apertura);

public slots:
    void Grabar();

protected:
    void alAbrir() override;
    void alGrabar() override { Grabar(); }
    void showEvent(QShowEvent* event) override;

private:
    Apertura apertura_;
    QLineEdit* Codigo_ = nullptr;
    QLineEdit* Descripcion_ = nullptr;
    ui::Auditoria* auditoria_ = nullptr;
};
