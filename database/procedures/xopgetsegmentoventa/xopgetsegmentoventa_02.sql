-- One market segment with its audit.
CREATE OR REPLACE FUNCTION xopgetsegmentoventa_02(p_idsegmentoventa integer)
RETURNS TABLE ("Codigo" text, "SegmentoVenta" text, "IdUsuarioCrea" text, "FechaCrea" timestamp, "IdUsuarioModifica" text,
               "FechaModifica" timestamp) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT x.codigo, x.segmentoventa, x.idusuariocrea, x.fechacrea, x.idusuariomodifica, x.fechamodifica
                   FROM segmentoventa x WHERE x.idsegmentoventa = p_idsegmentoventa;
END $$;
