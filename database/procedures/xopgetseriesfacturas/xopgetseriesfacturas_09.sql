-- One Honduras resolution; Modifica is 'N' once invoices were issued under its range.
CREATE OR REPLACE FUNCTION xopgetseriesfacturas_09(p_idresolucionhn integer)
RETURNS TABLE ("IdResolucionHN" integer, "Serie" text, "Tipo" text, "Inicial" integer, "Final" integer,
               "FechaInicial" date, "FechaFinal" date, "Alarma1" integer, "Alarma2" integer, "Establecimiento" text,
               "PEmision" text, "CodigoDoc" text, "CAI" text, "Estado" integer, "Modifica" text,
               "IdUsuarioCrea" text, "FechaCrea" timestamp, "IdUsuarioModifica" text, "FechaModifica" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT r.idresolucionhn, r.serie, r.tipo::text, r.inicial, r.final, r.fechainicial, r.fechafinal, r.alarma1,
           r.alarma2, r.establecimiento, r.pemision, r.codigodoc, r.cai, r.estado::integer,
           CASE WHEN resolucion_hn_usada(r) THEN 'N' ELSE 'S' END,
           r.idusuariocrea, r.fechacrea, r.idusuariomodifica, r.fechamodifica
    FROM series_facturas_resoluciones r
    WHERE r.idresolucionhn = p_idresolucionhn;
END $$;
