#pragma once
#include "customers/frminfo.h"

class QDateEdit;
class QLineEdit;

// "Programacion de Ventas": the articles (or article types of a supplier) the customer is expected to
// buy, and under each its delivery dates and quantities. While one of its two dialogs is open, this
// window and the information window are disabled.
class frmInfo_Programaciones : public PanelInfo {
    Q_OBJECT
public:
    frmInfo_Programaciones(const QString& idCliente, QPointer<QWidget> info);

    // The selected line's key, 0 when there is none.
    qint64 lineaSeleccionada() const;
    void ListarLineas();
    void ListarFechas();

public slots:
    void AgregarArticulo();
    void EliminarArticulo();
    void AgregarFecha();
    void EliminarFecha();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void abrirDialogo(QWidget* dialogo);

    QPointer<QWidget> info_;
    QPointer<QWidget> dialogo_;
    ui::Lista<customers::info::Programacion> lvData_;
    ui::Lista<customers::info::FechaProgramada> lvFechas_;
};

// "Agregar Articulos": finds candidates and adds the chosen one as a line of the customer; `agregada`
// tells the programming window to list its lines again. Shown by that window, which disables itself
// and the information window meanwhile.
class frmInfo_ProgramacionesArt : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString idCliente;
    };
    explicit frmInfo_ProgramacionesArt(const Apertura& apertura);

public slots:
    void Buscar();
    void Agregar();

signals:
    void agregada();

private:
    Apertura apertura_;
    QLineEdit* Consulta_ = nullptr;
    ui::Lista<customers::info::Candidato> lvData_;
};

// "Ingrese fecha de Entrega y Cantidad": a delivery date (not before the server's today) and a
// quantity for a line; `agregada` tells the programming window to list the line's dates again.
class frmInfo_ProgramacionesFechas : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        qint64 idProgramacion = 0;
    };
    explicit frmInfo_ProgramacionesFechas(const Apertura& apertura);

public slots:
    void Aceptar();

signals:
    void agregada();

protected:
    // Enter in either box accepts, Esc closes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Apertura apertura_;
    QDateEdit* Fecha_ = nullptr;
    QLineEdit* Cantidad_ = nullptr;
};
